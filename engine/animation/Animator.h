#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace nf {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// Plays an AnimatorController on its object. Each step (FramePhase::Animation, while enabled): the first
// step enters the default state; later steps move the state's time on by the frame time × speed × the
// state's speed, sample its clip and fire the clip's events, call the state behaviours' OnStateUpdate, then
// take the first transition whose conditions hold (any-state transitions first): OnStateExit of the state
// left, OnStateEnter of the state entered. A trigger stays set until a transition that tests it is taken.
// A disabled animator holds its pose, state and parameters.
class Animator final : public Component {
    NF_COMPONENT(Animator)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    const std::shared_ptr<const AnimatorController>& controller() const { return m_Controller; }
    // Resets the parameters to their defaults and the state machine (the default state is entered at the
    // next step); creates the state behaviours.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters. An unknown name, or one of another type, is a warning and changes nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Leaves the current state and enters `state` now at `normalizedTime`; false (and a warning) when the
    // controller has no such state.
    bool Play(const std::string& state, float normalizedTime = 0);
    // Before the first step: the default state, at time 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsInState(const std::string& name) const;

    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : m_Behaviours)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // One step by `gameSeconds` or `realSeconds` as updateMode says (AnimationSystem).
    void Step(float gameSeconds, float realSeconds);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // The parameter's index when it exists with that type; −1 after a warning otherwise.
    int Parameter(const std::string& name, AnimatorParameterType type, const char* operation) const;
    const AnimatorState& State() const;
    float StateLength() const;
    AnimatorStateInfo Info(int state, double time) const;
    void Enter(int state, double time);
    void Exit();
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, double before, double after) const;
    // The transition to take now, or null.
    const AnimatorTransition* ChooseTransition(double before, double after) const;

    AssetPath m_ControllerPath;
    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<Value> m_Values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> m_Behaviours;  // per state
    int m_State = -1;
    double m_StateTime = 0;     // clip seconds since the state was entered
    bool m_FreshState = false;  // the next step is the state's first (includes normalized time 0)
    std::shared_ptr<ClipPlayback> m_Playback;
    unsigned long long m_Serial = 0;  // bumped on every state change
};

}  // namespace nf
