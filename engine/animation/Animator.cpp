/*
 * Drives one object through the states of an AnimatorController. SetController copies the
 * parameter defaults and builds the behaviours; the first Step enters the default state, and later
 * ones advance the clip, update the behaviours, then take at most one transition through Exit and
 * Enter. Play jumps to a state at once, outside that cycle. Behaviours and clip events may call
 * back into the Animator, so Enter and SetController raise m_Serial, and Step, Enter and Exit stop
 * when it moved during a callback.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace nf {

NF_REGISTER_COMPONENT(Animator)

namespace {
const char* TypeWord(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "bool";
}
}  // namespace

void Animator::Fields(FieldVisitor& v) {
    v.Field("controller", m_ControllerPath, "AnimatorController");
    v.Field("speed", speed);
    v.Field("updateMode", updateMode);
}

void Animator::OnLoaded() {
    if (m_ControllerPath.empty()) {
        SetController(nullptr);
        return;
    }
    // Taken as a copy because SetController overwrites m_ControllerPath with the controller's
    // file, or with an empty path on null.
    const AssetPath path = m_ControllerPath;
    SetController(Resources::Load<AnimatorController>(path.path));
    m_ControllerPath = path;  // kept as written, also when it failed to load (the error is logged)
}

// Enabling and disabling change just the registration; state, time and parameter values stay, so
// the animator resumes where it stopped.
void Animator::OnEnable() { AnimationSystem::Of(world()).Add(*this); }

void Animator::OnDisable() {
    if (AnimationSystem* system = world().GetSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Makes a Step, Enter or Exit that is still running stop; the old state gets no OnStateExit.
    ++m_Serial;
    m_Controller = std::move(controller);
    m_ControllerPath.path = m_Controller ? m_Controller->file() : std::string();
    m_State = -1;
    m_Playback.reset();
    m_Values.clear();
    m_Behaviours.clear();
    if (!m_Controller) return;
    // m_Values and m_Behaviours run parallel to the controller's parameters and states, so an
    // index found there is valid here.
    for (const AnimatorParameter& p : m_Controller->parameters())
        m_Values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (std::size_t i = 0; i < m_Controller->states().size(); ++i)
        m_Behaviours.push_back(m_Controller->CreateBehaviours(static_cast<int>(i), gameObject()));
    for (auto& list : m_Behaviours)
        for (auto& b : list) b->OnEnable();
}

// Turns a name into an index for m_Values, or warns and gives -1. The type must match exactly:
// SetFloat on an int parameter changes nothing, and a getter then returns false or 0.
int Animator::Parameter(const std::string& name, AnimatorParameterType type, const char* operation) const {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("Animator.{}: {} has no parameter \"{}\"", operation, gameObject().name, name);
        return -1;
    }
    const AnimatorParameterType actual = m_Controller->parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        Log::Warning("Animator.{}: parameter \"{}\" of {} is a {}, not a {}",
                     operation, name, gameObject().name, TypeWord(actual), TypeWord(type));
        return -1;
    }
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        m_Values[static_cast<std::size_t>(i)].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && m_Values[static_cast<std::size_t>(i)].b;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        m_Values[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? m_Values[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        m_Values[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? m_Values[static_cast<std::size_t>(i)].i : 0;
}

// A trigger is a bool that stays set until ResetTrigger, a taken transition that tests it, or
// SetController resets it.
void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        m_Values[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        m_Values[static_cast<std::size_t>(i)].b = false;
}

bool Animator::HasParameter(const std::string& name) const {
    return m_Controller && m_Controller->FindParameter(name) >= 0;
}

const AnimatorState& Animator::State() const { return m_Controller->states()[static_cast<std::size_t>(m_State)]; }

// Without a clip, or with one of zero length, a state counts as one second long, which keeps
// divisions by the length defined.
float Animator::StateLength() const {
    const AnimatorState& s = State();
    return s.clip && s.clip->length() > 0 ? s.clip->length() : 1.0f;
}

// Time is not wrapped: 3 seconds into a 2 second loop gives a normalized time of 1.5, so the whole
// part counts finished passes.
AnimatorStateInfo Animator::Info(int state, double time) const {
    const AnimatorState& s = m_Controller->states()[static_cast<std::size_t>(state)];
    const float length = s.clip && s.clip->length() > 0 ? s.clip->length() : 1.0f;
    return {s.name, static_cast<float>(time / length), length, s.loop, s.speed};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (!m_Controller) return {};
    // Before the first Step the default state is reported at time 0, so IsInState already answers
    // true for it.
    return m_State >= 0 ? Info(m_State, m_StateTime) : Info(m_Controller->defaultState(), 0);
}

bool Animator::IsInState(const std::string& name) const {
    return m_Controller && GetCurrentAnimatorStateInfo().name == name;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    const int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator.Play: {} has no state \"{}\"", gameObject().name, state);
        return false;
    }
    if (m_State >= 0) Exit();
    const AnimatorState& s = m_Controller->states()[static_cast<std::size_t>(index)];
    const float length = s.clip && s.clip->length() > 0 ? s.clip->length() : 1.0f;
    Enter(index, static_cast<double>(std::max(0.0f, normalizedTime)) * length);
    return true;
}

void Animator::Enter(int state, double time) {
    const unsigned long long serial = ++m_Serial;
    m_State = state;
    m_StateTime = time;
    // Lets a transition whose exit time equals the start time fire on the first pass (see
    // ExitTimeReached).
    m_FreshState = true;
    const AnimatorState& s = State();
    m_Playback.reset();
    if (s.clip) {
        // The state's loop flag picks the wrap mode here, not the clip's own wrapMode.
        m_Playback =
            std::make_shared<ClipPlayback>(s.clip, gameObject(), s.loop ? WrapMode::Loop : WrapMode::ClampForever);
        m_Playback->SetTime(time);
        m_Playback->Sample();
    }
    const AnimatorStateInfo info = Info(state, time);
    for (auto& b : m_Behaviours[static_cast<std::size_t>(state)]) {
        b->OnStateEnter(*this, info);
        // The behaviour changed the state; return before the loop touches a list that
        // SetController may have cleared.
        if (m_Serial != serial) return;
    }
}

void Animator::Exit() {
    // Read but not raised, so Step can compare its own serial after Exit and see whether a
    // behaviour changed the state.
    const unsigned long long serial = m_Serial;
    const AnimatorStateInfo info = Info(m_State, m_StateTime);
    for (auto& b : m_Behaviours[static_cast<std::size_t>(m_State)]) {
        b->OnStateExit(*this, info);
        if (m_Serial != serial) return;
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = m_Values[static_cast<std::size_t>(c.parameter)];
        const bool isInt =
            m_Controller->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            // Equality works on the int value, with the threshold rounded: 2.6 tests for 3.
            case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double before, double after) const {
    if (!t.hasExitTime) return true;
    // Stays true on later steps as well, so the transition can wait past its exit time for its
    // conditions.
    if (!State().loop || t.exitTime >= 1) return after >= t.exitTime;
    // A looping state reaches the exit time once per pass.
    const double next = std::ceil(before - t.exitTime) + t.exitTime;
    // With exit time 0.75, moving from 1.6 to 1.8 gives next = 1.75, which is reached. Starting at
    // exactly 1.75, next equals before and belonged to the previous step, so the target becomes
    // 2.75 unless the state is fresh.
    const double first = (m_FreshState || next > before) ? next : next + 1;
    return first <= after;
}

// Any-state transitions come before the state's own, and the first match in list order wins. Their
// exit times are measured against the current state.
const AnimatorTransition* Animator::ChooseTransition(double before, double after) const {
    for (const AnimatorTransition& t : m_Controller->anyStateTransitions())
        if ((t.destination != m_State || t.canTransitionToSelf) && ExitTimeReached(t, before, after) &&
            ConditionsHold(t))
            return &t;
    for (const AnimatorTransition& t : State().transitions)
        if (ExitTimeReached(t, before, after) && ConditionsHold(t)) return &t;
    return nullptr;
}

void Animator::Step(float gameSeconds, float realSeconds) {
    if (!m_Controller) return;
    if (m_State < 0) {
        Enter(m_Controller->defaultState(), 0);
        return;
    }
    const unsigned long long serial = m_Serial;
    // Clamped at 0, so a negative speed holds the state instead of running it backwards. 0.02
    // seconds at speed 2 in a state with speed 0.5 stays 0.02.
    const double delta =
        std::max(0.0, static_cast<double>(updateMode == AnimatorUpdateMode::UnscaledTime ? realSeconds : gameSeconds) *
                          speed * State().speed);
    const double length = StateLength();
    const double before = m_StateTime / length;
    m_StateTime += delta;
    // The local copy keeps the playback alive if an event calls Play, which resets m_Playback in
    // the middle of Advance.
    if (std::shared_ptr<ClipPlayback> playback = m_Playback) {
        playback->Advance(delta, [this, serial] { return m_Serial == serial && isActiveAndEnabled(); });
        if (m_Serial != serial) return;
    }
    const AnimatorStateInfo info = Info(m_State, m_StateTime);
    for (auto& b : m_Behaviours[static_cast<std::size_t>(m_State)]) {
        b->OnStateUpdate(*this, info);
        if (m_Serial != serial) return;
    }
    const double after = m_StateTime / length;
    const AnimatorTransition* t = ChooseTransition(before, after);
    m_FreshState = false;
    if (!t) return;
    // Triggers are used up by the transition taken, not by those merely tested, and before Exit,
    // so one set by an exit or enter behaviour survives for a later step.
    for (const AnimatorCondition& c : t->conditions)
        if (m_Controller->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            m_Values[static_cast<std::size_t>(c.parameter)].b = false;
    const int destination = t->destination;
    Exit();
    // An exit behaviour that called Play has already entered its state, so the planned destination
    // is dropped.
    if (m_Serial != serial) return;
    Enter(destination, 0);
}

}  // namespace nf
