/*
 * Builds an animation clip from JSON, or returns null with an error text. ParseText reads the
 * document and hands it to Parse, where a parser writes curves and events straight into a new
 * clip. The reader shared by the parsing steps holds the failure and its JSON path; loops stop
 * once it is not ok, and the partly filled clip is then dropped. Events are sorted at the end,
 * while curve keys must already be in order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <filesystem>
#include "engine/animation/AssetJsonReader.h"
#include "engine/core/Resources.h"
#include "engine/template/JsonPath.h"

namespace nf {

class AnimationClipParser {
public:
    AnimationClipParser(AnimationClip& clip, const std::string& file) : m_Clip(clip), m_Read(file) {}

    bool Parse(const TemplateJson& doc) {
        if (!m_Read.Object(doc, "", {"length", "wrapMode", "curves", "events"})) return false;
        int wrap = 0;
        // The position in this list is cast to WrapMode, so the order must match the enum; without
        // the member wrap stays 0, Default.
        m_Read.Choice(doc, "wrapMode", "", {"Default", "Once", "Loop", "PingPong", "ClampForever"}, wrap);
        m_Clip.m_WrapMode = static_cast<WrapMode>(wrap);
        // Curves and events are both optional, and a clip may have neither.
        if (auto curves = doc.find("curves"); curves != doc.end() && m_Read.Array(*curves, "/curves"))
            for (std::size_t i = 0; i < curves->size() && m_Read.ok(); ++i)
                ParseCurve((*curves)[i], JsonPath::Index("/curves", i));
        if (auto events = doc.find("events"); events != doc.end() && m_Read.Array(*events, "/events"))
            for (std::size_t i = 0; i < events->size() && m_Read.ok(); ++i)
                ParseEvent((*events)[i], JsonPath::Index("/events", i));
        // Stable, so events with equal times keep their order in the file.
        std::stable_sort(m_Clip.m_Events.begin(), m_Clip.m_Events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // The latest key or event gives the length when none is written: a last key at 1.5 and a
        // last event at 2 make 2. A written length wins, even a shorter one.
        float end = 0;
        for (const auto& c : m_Clip.m_Curves) end = std::max(end, c.curve.endTime());
        for (const auto& e : m_Clip.m_Events) end = std::max(end, e.time);
        float length = end;
        if (m_Read.Number(doc, "length", "", length) && length < 0) m_Read.Fail("/length", "must not be negative");
        m_Clip.m_Length = length;
        return m_Read.ok();
    }
    const std::string& error() const { return m_Read.error(); }

private:
    // Reads one of two shapes: a transform curve with a "property", or a field curve with a
    // "component" and a "field". The keys are checked the same way in both, but their values are
    // read differently.
    void ParseCurve(const TemplateJson& j, const std::string& path) {
        if (!m_Read.Object(j, path, {"path", "property", "component", "field", "interpolation", "keys"})) return;
        AnimationCurveBinding b;
        m_Read.String(j, "path", path, b.path);
        // One of the two names is enough, so a curve with just "component" is told that "field" is
        // missing, not "property".
        const bool isField = j.contains("component") || j.contains("field");
        if (isField) {
            if (j.contains("property")) {
                m_Read.Fail(JsonPath::Member(path, "property"),
                            "a field curve names \"component\" and \"field\" instead");
                return;
            }
            // The && stops at the first missing member, so one absence is reported. Reading goes
            // on, but the failure shows in ok(), which Parse returns.
            m_Read.Required(j, "component", path) && m_Read.Required(j, "field", path);
            m_Read.String(j, "component", path, b.component);
            m_Read.String(j, "field", path, b.field);
            b.property = CurveProperty::Field;
        } else {
            int property = 0;
            // As with wrapMode, the position is cast: position is 0, rotation 1 and scale 2, in
            // CurveProperty's order.
            m_Read.Required(j, "property", path) &&
                m_Read.Choice(j, "property", path, {"position", "rotation", "scale"}, property);
            b.property = static_cast<CurveProperty>(property);
        }
        int interpolation = 0;
        m_Read.Choice(j, "interpolation", path, {"Linear", "Constant"}, interpolation);
        if (!m_Read.Required(j, "keys", path)) return;
        const std::string keysPath = JsonPath::Member(path, "keys");
        // Indexing a const document needs the member to exist, which the Required check above
        // ensures.
        const TemplateJson& keys = j["keys"];
        if (!m_Read.Array(keys, keysPath)) return;
        if (keys.empty()) {
            m_Read.Fail(keysPath, "a curve needs at least one key");
            return;
        }
        std::vector<AnimationCurve::Key> parsed;
        for (std::size_t i = 0; i < keys.size() && m_Read.ok(); ++i) {
            const std::string keyPath = JsonPath::Index(keysPath, i);
            AnimationCurve::Key key;
            if (!m_Read.Object(keys[i], keyPath, {"time", "value"}) || !m_Read.Required(keys[i], "time", keyPath) ||
                !m_Read.Required(keys[i], "value", keyPath) || !m_Read.Number(keys[i], "time", keyPath, key.time))
                return;
            if (key.time < 0) {
                m_Read.Fail(JsonPath::Member(keyPath, "time"), "must not be negative");
                return;
            }
            // Equal times pass, so 0, 0.5, 0.5 is accepted while 0.5 followed by 0.4 is refused.
            if (!parsed.empty() && key.time < parsed.back().time) {
                m_Read.Fail(JsonPath::Member(keyPath, "time"), "keys must be in time order");
                return;
            }
            if (isField) {
                float v = 0;
                if (!m_Read.Number(keys[i], "value", keyPath, v)) return;
                // A single number travels in x, so field curves can use the same key type as
                // transform curves.
                key.value = Vector3(v, 0, 0);
            } else {
                // Decode answers with the reason for a failure; an empty text means the value was
                // read.
                std::string reason = FieldCodec::Decode(keys[i]["value"], key.value);
                if (!reason.empty()) {
                    m_Read.Fail(JsonPath::Member(keyPath, "value"), reason);
                    return;
                }
            }
            parsed.push_back(key);
        }
        b.curve = AnimationCurve(std::move(parsed), static_cast<CurveInterpolation>(interpolation));
        m_Clip.m_Curves.push_back(std::move(b));
    }

    // Checks the whole event before adding it, so a refused event leaves nothing in the clip.
    void ParseEvent(const TemplateJson& j, const std::string& path) {
        if (!m_Read.Object(j, path, {"time", "function", "bool", "float", "int", "string", "object"})) return;
        AnimationEvent e;
        m_Read.Required(j, "function", path) && m_Read.String(j, "function", path, e.functionName);
        // Without a "time" the event keeps the default of AnimationEvent.
        m_Read.Number(j, "time", path, e.time);
        // Checked before the name, so a missing function is reported as missing and not as an
        // empty name.
        if (!m_Read.ok()) return;
        if (e.functionName.empty()) {
            m_Read.Fail(JsonPath::Member(path, "function"), "must name an operation");
            return;
        }
        if (e.time < 0) {
            m_Read.Fail(JsonPath::Member(path, "time"), "must not be negative");
            return;
        }
        int arguments = 0;
        // Counts members present, whatever their type. "int" with "string" gives 2 and is refused,
        // as the later one would replace the earlier below; 0 is fine for an operation without an
        // argument.
        for (const char* kind : {"bool", "float", "int", "string", "object"}) arguments += j.contains(kind) ? 1 : 0;
        if (arguments > 1) {
            m_Read.Fail(path, "an event takes at most one argument");
            return;
        }
        bool b = false;
        float f = 0;
        int i = 0;
        std::string s;
        if (j.contains("bool") && m_Read.Boolean(j, "bool", path, b)) e.arg = AnimationEventArg::OfBool(b);
        if (j.contains("float") && m_Read.Number(j, "float", path, f)) e.arg = AnimationEventArg::OfFloat(f);
        if (j.contains("int") && m_Read.Integer(j, "int", path, i)) e.arg = AnimationEventArg::OfInt(i);
        if (j.contains("string") && m_Read.String(j, "string", path, s)) e.arg = AnimationEventArg::OfString(s);
        // An object is kept as a path in its own member, apart from arg.
        if (j.contains("object") && m_Read.String(j, "object", path, s)) e.objectPath = s;
        // An argument of the wrong type has failed the reader by now, so its event is not added.
        if (m_Read.ok()) m_Clip.m_Events.push_back(std::move(e));
    }

    AnimationClip& m_Clip;
    AssetJsonReader m_Read;
};

std::shared_ptr<AnimationClip> AnimationClip::Parse(const TemplateJson& document, const std::string& file,
                                                    std::string& error) {
    auto clip = std::make_shared<AnimationClip>();
    // The name is the file name without its last extension, "Open" for "doors/Open.json";
    // Animation lists and finds clips by it unless AddClip is given another.
    clip->m_Name = std::filesystem::path(file).stem().string();
    AnimationClipParser parser(*clip, file);
    if (parser.Parse(document)) return clip;
    // Written on failure alone; after success the caller's text is unchanged.
    error = parser.error();
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::ParseText(const std::string& text, const std::string& file,
                                                        std::string& error) {
    auto document = AssetJsonReader::ParseDocument(text, file, error);
    // Without a document the error comes from ParseDocument, so it is passed on as it is.
    return document ? Parse(*document, file, error) : nullptr;
}

void AnimationClip::RegisterLoader() { AssetJsonReader::RegisterLoader<AnimationClip>(); }

}  // namespace nf
