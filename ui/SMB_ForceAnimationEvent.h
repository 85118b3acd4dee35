#pragma once
#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace nf {

class Animator;
class GameObject;

// Guarantees an animator state's events: events on entering the state, at points of its normalized time
// (an event whose time a frame jumps over fires in that frame; one not reached when the state is left can
// be forced on exit) and on leaving it. Each event calls a named operation (AnimationEvents), with at
// most one argument, on the components of the animator's object; a component without it is skipped.
// The last normalized time is kept per animator.
//
// Later passes of a looping state (normalized time above 1): an event marked m_repeatOnLoop fires once
// more in each pass whose point the time passes (previous time excluded, current included); leaving the
// state forces the marked events of the current pass not yet reached. Unmarked events fire in the first
// pass only.
class SMB_ForceAnimationEvent final : public StateMachineBehaviour {
    NF_STATE_BEHAVIOUR(SMB_ForceAnimationEvent)
public:
    struct StateEvent {
        enum class ArgumentType { none = 0, boolType = 1, floatType = 2, intType = 3, stringType = 4, SceneObjectType = 5 };

        bool m_enabled = true;
        float m_normalizedTime = 0.5f;
        bool m_ForceCallOnExit = true;
        bool m_repeatOnLoop = true;
        std::string m_FunctionName;
        ArgumentType m_parameterType = ArgumentType::stringType;
        bool m_boolParameter = false;
        float m_floatParameter = 0;
        int m_intParameter = 0;
        std::string m_stringParameter;
        Ref<GameObject> m_objectParameter;

        float NormalizedTime() const { return m_normalizedTime; }
        bool RepeatOnLoop() const { return m_repeatOnLoop; }
        bool ForceCallOnExit() const { return m_ForceCallOnExit; }
        const std::string& FunctionName() const { return m_FunctionName; }
        ArgumentType ParameterType() const { return m_parameterType; }
        bool BoolParameter() const { return m_boolParameter; }
        float FloatParameter() const { return m_floatParameter; }
        int IntParameter() const { return m_intParameter; }
        const std::string& StringParameter() const { return m_stringParameter; }
        GameObject* ObjectParameter() const { return m_objectParameter.Get(); }

        void Fields(FieldVisitor& v);
        // Sends the event to the animator's object (nothing when disabled, unnamed or without animator).
        void Invoke(Animator* animator) const;
    };

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info) override;

    std::vector<StateEvent> OnEnterEvents;
    std::vector<StateEvent> OnUpdateEvents;
    std::vector<StateEvent> OnExitEvents;

    // The stored normalized time of the animator, added as −1 when absent (dropping dead animators first).
    float GetNormalizedTime(Animator& animator);

private:
    struct AnimatorTime {
        const Animator* key;
        Ref<Animator> animator;
        float normalizedTime;
    };
    AnimatorTime& Entry(Animator& animator);
    void Forget(const Animator& animator);

    std::vector<AnimatorTime> NormalizedTimePerAnimator;
};

template <>
struct EnumNames<SMB_ForceAnimationEvent::StateEvent::ArgumentType> {
    static constexpr const char* names[] = {"none", "boolType", "floatType", "intType", "stringType", "SceneObjectType"};
};

}  // namespace nf
