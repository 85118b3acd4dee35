#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace nf {

// Base of scripted components: adds timed sequences and delayed calls by name.
// Sequences end with their owner (destroyed, or its object deactivated); delayed calls end when it is destroyed.
class Behaviour : public Component {
public:
    // Starts the sequence now: it runs until its first wait inside this call.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // Calls fn after `seconds` of game time, under a name that CancelInvoke can stop.
    void Invoke(const std::string& name, float seconds, std::function<void()> fn);
    // Repeats every `repeatSeconds` after the first call.
    void InvokeRepeating(const std::string& name, float seconds, float repeatSeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
};

}  // namespace nf
