#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/FieldVisitor.h"

namespace nf {

class Animator;

// Declares a state behaviour type's name, inside the class body: NF_STATE_BEHAVIOUR(SMB_ForceAnimationEvent)
#define NF_STATE_BEHAVIOUR(Type)                            \
public:                                                     \
    static const char* StaticTypeName() { return #Type; }   \
    const char* TypeName() const override { return #Type; } \
                                                            \
private:

// Code attached to an animator state by the controller asset ("behaviours": [{"type": ..., "fields": {...}}]).
// Each Animator gets its own instances when it takes the controller; their fields are read from the asset
// through Fields(). OnEnable runs once then. The animator calls OnStateEnter when it enters the state,
// OnStateUpdate each frame the state plays (after the clip was sampled and its events fired), and
// OnStateExit when it leaves.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual const char* TypeName() const = 0;
    virtual void Fields(FieldVisitor&) {}

    virtual void OnEnable() {}
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace nf
