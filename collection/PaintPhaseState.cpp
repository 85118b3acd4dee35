/*
 * Remembers the current paint-phase state as a raw pointer plus a weak liveness token, which turns
 * Current null once the owner dies.
 */
#include "collection/PaintPhaseState.h"

#include "engine/core/Object.h"

namespace nf {

PaintPhaseState* PaintPhaseState::Current() { return s_Alive.expired() ? nullptr : s_Current; }

void PaintPhaseState::MakeCurrent(PaintPhaseState& state, const Object& owner) {
    s_Current = &state;
    s_Alive = owner.LivenessToken();
}

void PaintPhaseState::ForgetCurrent() {
    s_Current = nullptr;
    s_Alive.reset();
}

}  // namespace nf
