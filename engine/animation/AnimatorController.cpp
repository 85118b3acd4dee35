/*
 * Builds a controller from a JSON document, checking it at load, and later creates state
 * behaviours from the checked result. Parse and ParseText hand the document to
 * AnimatorControllerParser, which fills the controller through friend access while its
 * AssetJsonReader keeps the first fault; a fault means no controller is returned. Names are turned
 * into vector indexes, so parsing runs in a fixed order: parameters, state names, state bodies,
 * default state, any-state transitions. Behaviours are stored as specs, tried out once while
 * parsing and instantiated anew by each CreateBehaviours call.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AssetJsonReader.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/template/JsonPath.h"
#include "engine/template/TemplateFieldReader.h"

namespace nf {

namespace {

// The template field reader fills components; this one stands for a state behaviour.
class BehaviourFields final : public Component {
public:
    // Holds a reference and owns nothing, so the behaviour has to outlive the adapter; ReadFields
    // keeps the adapter on its stack for one read.
    explicit BehaviourFields(StateMachineBehaviour& behaviour) : m_Behaviour(behaviour) {}
    const char* TypeName() const override { return m_Behaviour.TypeName(); }
    // Forwarding shows the visitor the behaviour's own members, so the values stay in the
    // behaviour after the adapter is gone.
    void Fields(FieldVisitor& v) override { m_Behaviour.Fields(v); }

private:
    StateMachineBehaviour& m_Behaviour;
};

// Reads a behaviour's fields; the error (JSON path and reason) is empty when they all fit.
std::string ReadFields(StateMachineBehaviour& behaviour, const AnimatorBehaviourSpec& spec,
                       std::vector<PendingRef>& refs) {
    BehaviourFields adapter(behaviour);
    TemplateFieldReader::Outcome outcome;
    TemplateFieldReader::Read(adapter, spec.fields, JsonPath::Member(spec.jsonPath, "fields"), outcome);
    // References leave here unresolved, since no owner object is known yet. CreateBehaviours
    // resolves them; ParseBehaviour needs just the error and drops them.
    refs = std::move(outcome.refs);
    return outcome.error;
}

}  // namespace

// Good for one document: it appends to the controller it is given and the reader's fault is never
// cleared. The Parse helpers for single elements return nothing and signal failure through
// m_Read.ok(), which is why each loop over elements tests it before going on.
class AnimatorControllerParser {
public:
    AnimatorControllerParser(AnimatorController& c, const std::string& file) : m_C(c), m_Read(file) {}

    bool Parse(const TemplateJson& doc) {
        if (!m_Read.Object(doc, "", {"parameters", "defaultState", "states", "anyStateTransitions"})) return false;
        // Parameters have to be complete before any transition is read, because ParseCondition
        // looks them up by name and checks their type.
        if (auto params = doc.find("parameters"); params != doc.end() && m_Read.Array(*params, "/parameters"))
            for (std::size_t i = 0; i < params->size() && m_Read.ok(); ++i)
                ParseParameter((*params)[i], JsonPath::Index("/parameters", i));
        if (!m_Read.Required(doc, "states", "")) return false;
        const TemplateJson& states = doc["states"];
        if (!m_Read.Array(states, "/states")) return false;
        // Index 0 is the default state when the document names none, so it has to exist.
        if (states.empty()) return m_Read.Fail("/states", "a controller needs at least one state");
        // Names first, so that transitions may point at later states.
        for (std::size_t i = 0; i < states.size() && m_Read.ok(); ++i) {
            const std::string path = JsonPath::Index("/states", i);
            AnimatorState s;
            if (m_Read.Object(states[i], path, {"name", "clip", "speed", "loop", "behaviours", "transitions"}) &&
                m_Read.Required(states[i], "name", path) && m_Read.String(states[i], "name", path, s.name)) {
                // The new state is not in the list yet, so a hit is always an earlier state of the
                // same name.
                if (m_C.FindState(s.name) >= 0)
                    m_Read.Fail(JsonPath::Member(path, "name"), "duplicate state \"" + s.name + "\"");
                // One entry per element keeps m_States[i] in line with states[i] for the second
                // pass. With Idle first and Open second, a transition in Idle to Open finds index
                // 1 although the body of Open is still unread.
                m_C.m_States.push_back(std::move(s));
            }
        }
        for (std::size_t i = 0; i < states.size() && m_Read.ok(); ++i)
            ParseState(states[i], JsonPath::Index("/states", i), m_C.m_States[i]);
        std::string defaultName;
        // String also returns true for an absent member, hence the contains test; without it a
        // document that names no default would go on to the lookup and fail there.
        if (m_Read.String(doc, "defaultState", "", defaultName) && doc.contains("defaultState")) {
            m_C.m_DefaultState = m_C.FindState(defaultName);
            if (m_C.m_DefaultState < 0) m_Read.Fail("/defaultState", "no state \"" + defaultName + "\"");
        }
        if (auto any = doc.find("anyStateTransitions"); any != doc.end() && m_Read.Array(*any, "/anyStateTransitions"))
            for (std::size_t i = 0; i < any->size() && m_Read.ok(); ++i)
                ParseTransition((*any)[i], JsonPath::Index("/anyStateTransitions", i), true, m_C.m_AnyState);
        return m_Read.ok();
    }
    const std::string& error() const { return m_Read.error(); }

private:
    void ParseParameter(const TemplateJson& j, const std::string& path) {
        AnimatorParameter p;
        int type = 0;
        if (!m_Read.Object(j, path, {"name", "type", "default"}) || !m_Read.Required(j, "name", path) ||
            !m_Read.Required(j, "type", path) || !m_Read.String(j, "name", path, p.name) ||
            !m_Read.Choice(j, "type", path, {"Float", "Int", "Bool", "Trigger"}, type))
            return;
        // Choice gives the position in its list, so that list has to keep the order of the enum:
        // "Bool" is at position 2 and AnimatorParameterType::Bool is 2.
        p.type = static_cast<AnimatorParameterType>(type);
        if (m_C.FindParameter(p.name) >= 0) {
            m_Read.Fail(JsonPath::Member(path, "name"), "duplicate parameter \"" + p.name + "\"");
            return;
        }
        // Only the default that matches the type is read, and an absent one leaves 0 or false. A
        // default on a trigger is an error rather than being ignored.
        switch (p.type) {
            case AnimatorParameterType::Float: m_Read.Number(j, "default", path, p.defaultFloat); break;
            case AnimatorParameterType::Int: m_Read.Integer(j, "default", path, p.defaultInt); break;
            case AnimatorParameterType::Bool: m_Read.Boolean(j, "default", path, p.defaultBool); break;
            case AnimatorParameterType::Trigger:
                if (j.contains("default")) m_Read.Fail(JsonPath::Member(path, "default"), "a trigger has no default");
                break;
        }
        m_C.m_Parameters.push_back(std::move(p));
    }

    // Fills in the entry made by the name pass. The reference s points into m_States, so nothing
    // called from here may add a state: a growing vector would move the entry away.
    void ParseState(const TemplateJson& j, const std::string& path, AnimatorState& s) {
        std::string clipPath;
        // An absent and an empty clip path both leave the state without a clip, but a named clip
        // that cannot be loaded fails the whole controller.
        if (m_Read.String(j, "clip", path, clipPath) && !clipPath.empty()) {
            std::string reason;
            s.clip = Resources::Load<AnimationClip>(clipPath, &reason);
            if (!s.clip) {
                m_Read.Fail(JsonPath::Member(path, "clip"), "cannot load " + clipPath + ": " + reason);
                return;
            }
        }
        // Has to come before the "loop" member is read: Boolean leaves s.loop alone when the
        // member is absent, so this value is the default. A PingPong clip, or no clip, gives false
        // unless the document says true.
        s.loop = s.clip && s.clip->wrapMode() == WrapMode::Loop;
        m_Read.Number(j, "speed", path, s.speed);
        m_Read.Boolean(j, "loop", path, s.loop);
        if (auto behaviours = j.find("behaviours"); behaviours != j.end()) {
            const std::string listPath = JsonPath::Member(path, "behaviours");
            if (m_Read.Array(*behaviours, listPath))
                for (std::size_t i = 0; i < behaviours->size() && m_Read.ok(); ++i)
                    ParseBehaviour((*behaviours)[i], JsonPath::Index(listPath, i), s);
        }
        if (auto transitions = j.find("transitions"); transitions != j.end()) {
            const std::string listPath = JsonPath::Member(path, "transitions");
            if (m_Read.Array(*transitions, listPath))
                for (std::size_t i = 0; i < transitions->size() && m_Read.ok(); ++i)
                    ParseTransition((*transitions)[i], JsonPath::Index(listPath, i), false, s.transitions);
        }
    }

    void ParseBehaviour(const TemplateJson& j, const std::string& path, AnimatorState& s) {
        AnimatorBehaviourSpec spec;
        spec.jsonPath = path;
        if (!m_Read.Object(j, path, {"type", "fields"}) || !m_Read.Required(j, "type", path) ||
            !m_Read.String(j, "type", path, spec.type))
            return;
        // A trial instance, gone at the end of the call. It makes an unknown type or a field that
        // does not fit fail at load, so that CreateBehaviours need not report either.
        auto behaviour = StateMachineBehaviourRegistry::Create(spec.type);
        if (!behaviour) {
            m_Read.Fail(JsonPath::Member(path, "type"), "unknown state behaviour \"" + spec.type + "\"");
            return;
        }
        if (auto fields = j.find("fields"); fields != j.end()) spec.fields = *fields;
        std::vector<PendingRef> refs;
        std::string located = ReadFields(*behaviour, spec, refs);
        if (!located.empty()) {
            // The message already begins with a JSON path built on spec.jsonPath; Fail would put a
            // second path before it.
            m_Read.FailLocated(located);
            return;
        }
        s.behaviours.push_back(std::move(spec));
    }

    // Serves both a state's own list and the any-state list. Document order is kept in `out`, and
    // it decides between transitions that could be taken in the same step.
    void ParseTransition(const TemplateJson& j, const std::string& path, bool anyState,
                         std::vector<AnimatorTransition>& out) {
        AnimatorTransition t;
        std::string to;
        // For a state's own transition canTransitionToSelf is an unknown member and fails here, so
        // the Boolean read further down can find it only on any-state transitions.
        const bool shaped = anyState ? m_Read.Object(j, path, {"to", "conditions", "exitTime", "canTransitionToSelf"})
                                     : m_Read.Object(j, path, {"to", "conditions", "exitTime"});
        if (!shaped || !m_Read.Required(j, "to", path) || !m_Read.String(j, "to", path, to)) return;
        t.destination = m_C.FindState(to);
        if (t.destination < 0) {
            m_Read.Fail(JsonPath::Member(path, "to"), "no state \"" + to + "\"");
            return;
        }
        // Presence counts, not the value: an exitTime of 0 still sets hasExitTime, while an absent
        // one leaves it false with exitTime at its default of 1.
        t.hasExitTime = j.contains("exitTime");
        m_Read.Number(j, "exitTime", path, t.exitTime);
        m_Read.Boolean(j, "canTransitionToSelf", path, t.canTransitionToSelf);
        if (auto conditions = j.find("conditions"); conditions != j.end()) {
            const std::string listPath = JsonPath::Member(path, "conditions");
            if (m_Read.Array(*conditions, listPath))
                for (std::size_t i = 0; i < conditions->size() && m_Read.ok(); ++i)
                    ParseCondition((*conditions)[i], JsonPath::Index(listPath, i), t);
        }
        // With neither, nothing would say when to take the transition.
        if (m_Read.ok() && t.conditions.empty() && !t.hasExitTime) {
            m_Read.Fail(path, "a transition needs a condition or an exit time");
            return;
        }
        if (m_Read.ok()) out.push_back(std::move(t));
    }

    // Adds the condition to t only after its parameter is found and its mode fits. The threshold
    // is optional and stays 0 when absent.
    void ParseCondition(const TemplateJson& j, const std::string& path, AnimatorTransition& t) {
        AnimatorCondition c;
        std::string name;
        int mode = 0;
        if (!m_Read.Object(j, path, {"parameter", "mode", "threshold"}) || !m_Read.Required(j, "parameter", path) ||
            !m_Read.Required(j, "mode", path) || !m_Read.String(j, "parameter", path, name) ||
            !m_Read.Choice(j, "mode", path, {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"}, mode) ||
            !m_Read.Number(j, "threshold", path, c.threshold))
            return;
        c.parameter = m_C.FindParameter(name);
        if (c.parameter < 0) {
            m_Read.Fail(JsonPath::Member(path, "parameter"), "no parameter \"" + name + "\"");
            return;
        }
        // As with parameter types, the list given to Choice has to follow the enum: "Greater" is
        // at position 2, the value of AnimatorConditionMode::Greater.
        c.mode = static_cast<AnimatorConditionMode>(mode);
        const AnimatorParameterType type = m_C.m_Parameters[static_cast<std::size_t>(c.parameter)].type;
        using M = AnimatorConditionMode;
        using T = AnimatorParameterType;
        // Stays false for a pair not listed below. A Float parameter passes with Greater but fails
        // with Equals, which takes Int alone.
        bool fits = false;
        switch (c.mode) {
            case M::If:
            case M::IfNot: fits = type == T::Bool || type == T::Trigger; break;
            case M::Greater:
            case M::Less: fits = type == T::Float || type == T::Int; break;
            case M::Equals:
            case M::NotEqual: fits = type == T::Int; break;
        }
        if (!fits) {
            m_Read.Fail(JsonPath::Member(path, "mode"), "mode does not fit parameter \"" + name + "\"");
            return;
        }
        t.conditions.push_back(c);
    }

    AnimatorController& m_C;
    AssetJsonReader m_Read;
};

// `error` is written only on failure, and the partly filled controller is then dropped, so callers
// never see one.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const TemplateJson& document, const std::string& file,
                                                              std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    controller->m_File = file;
    AnimatorControllerParser parser(*controller, file);
    if (parser.Parse(document)) return controller;
    error = parser.error();
    return nullptr;
}

// Text that is not JSON stops here with the error from ParseDocument; Parse then reports faults of
// content through the same string.
std::shared_ptr<AnimatorController> AnimatorController::ParseText(const std::string& text, const std::string& file,
                                                                  std::string& error) {
    auto document = AssetJsonReader::ParseDocument(text, file, error);
    return document ? Parse(*document, file, error) : nullptr;
}

// The registered loader calls ParseText(text, file, error), so a change to that signature has to
// be made in AssetJsonReader::RegisterLoader too.
void AnimatorController::RegisterLoader() { AssetJsonReader::RegisterLoader<AnimatorController>(); }

// Exact, case-sensitive search from the front. The parser calls it while the list is still
// growing; indexes stay valid because states are only appended.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Each call returns fresh instances in the order of the specs, owned by the caller. A state index
// out of range, −1 included, throws std::out_of_range from at().
std::vector<std::unique_ptr<StateMachineBehaviour>> AnimatorController::CreateBehaviours(int state,
                                                                                         GameObject& owner) const {
    std::vector<std::unique_ptr<StateMachineBehaviour>> out;
    for (const AnimatorBehaviourSpec& spec : m_States.at(static_cast<std::size_t>(state)).behaviours) {
        auto behaviour = StateMachineBehaviourRegistry::Create(spec.type);
        if (!behaviour) continue;
        std::vector<PendingRef> refs;
        // The returned error is not looked at: the same spec passed this read in ParseBehaviour
        // before it was stored.
        ReadFields(*behaviour, spec, refs);
        for (PendingRef& ref : refs)
            if (!ref.ResolveBelow(owner.transform()))
                Log::Warning("{}: {}: no {} at \"{}\" below {}",
                             m_File, ref.jsonPath, ref.field.typeName, ref.path, owner.name);
        // Moving the pointer leaves the behaviour at its address, so the fields just filled and
        // resolved are the ones the caller gets.
        out.push_back(std::move(behaviour));
    }
    return out;
}

}  // namespace nf
