/*
 * Forwards sequences and delayed calls to the World, which gets this component as their owner;
 * StopSequence goes by the id alone.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace nf {

SequenceId Behaviour::StartSequence(Sequence sequence) { return world().StartSequence(*this, std::move(sequence)); }

void Behaviour::StopSequence(SequenceId id) { world().StopSequence(id); }

void Behaviour::StopAllSequences() { world().StopSequences(*this); }

void Behaviour::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
    // The 0 is the repeat interval and asks for a single call; InvokeRepeating uses the same World
    // method with a real interval.
    world().Invoke(*this, name, seconds, 0, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float seconds, float repeatSeconds,
                                std::function<void()> fn) {
    world().Invoke(*this, name, seconds, repeatSeconds, std::move(fn));
}

// The pointer selects one name; the overload below passes null to cancel without naming one.
void Behaviour::CancelInvoke(const std::string& name) { world().CancelInvoke(*this, &name); }

void Behaviour::CancelInvoke() { world().CancelInvoke(*this, nullptr); }

bool Behaviour::IsInvoking(const std::string& name) const { return world().IsInvoking(*this, name); }

}  // namespace nf
