#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/template/FieldCodec.h"

namespace nf {

class GameObject;

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    int parameter = 0;  // index into parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // index into states()
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorBehaviourSpec {
    std::string type;
    TemplateJson fields = TemplateJson::object();
    std::string jsonPath;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null: the state lasts 1 s per pass and animates nothing
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorBehaviourSpec> behaviours;
};

// A state machine asset for Animator, loaded with Resources::Load<AnimatorController>("Animators/Chest"):
//
//   { "parameters": [ { "name": "isAnim", "type": "Trigger" },
//                     { "name": "isShake", "type": "Bool", "default": true } ],   (also "Float", "Int")
//     "defaultState": "Idle",                                            optional: the first state
//     "states": [
//       { "name": "Idle", "clip": "Animations/Idle", "speed": 1, "loop": true,   loop: the clip's Loop mode
//         "behaviours": [ { "type": "SMB_ForceAnimationEvent", "fields": { ... } } ],
//         "transitions": [ { "to": "Finale", "exitTime": 0.9,               optional: leave at that time
//                            "conditions": [ { "parameter": "isAnim", "mode": "If" } ] } ] } ],
//     "anyStateTransitions": [ { "to": "Hit", "conditions": [...], "canTransitionToSelf": false } ] }
//
// Condition modes: If / IfNot (bool or trigger), Greater / Less (float or int, "threshold"), Equals /
// NotEqual (int, "threshold"). A transition needs a condition or an exit time. Behaviour fields are read as
// template fields are; a reference field names an object below the animator's object by path.
// Malformed assets fail to load with "<file>: <JSON path>: <reason>".
class AnimatorController {
public:
    static std::shared_ptr<AnimatorController> Parse(const TemplateJson& document, const std::string& file,
                                                     std::string& error);
    static std::shared_ptr<AnimatorController> ParseText(const std::string& text, const std::string& file,
                                                         std::string& error);
    static void RegisterLoader();

    const std::string& file() const { return m_File; }
    const std::vector<AnimatorParameter>& parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& states() const { return m_States; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return m_AnyState; }
    int defaultState() const { return m_DefaultState; }
    int FindState(const std::string& name) const;      // −1 when absent
    int FindParameter(const std::string& name) const;  // −1 when absent

    // New instances of a state's behaviours, fields read, references resolved below `owner` (a reference
    // that finds nothing stays empty, with a warning).
    std::vector<std::unique_ptr<StateMachineBehaviour>> CreateBehaviours(int state, GameObject& owner) const;

private:
    friend class AnimatorControllerParser;
    std::string m_File;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_AnyState;
    int m_DefaultState = 0;
};

}  // namespace nf
