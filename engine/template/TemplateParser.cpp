/*
 * Checks a JSON template document and builds the TemplateNode tree that a Template holds. Parse
 * first bounds the nesting, then ParseNode walks the document recursively, handing placements,
 * transforms and components to their own parse steps. References gathered from component fields
 * wait in m_Refs until the whole tree exists, and CheckReference then looks up each target by name
 * path. Steps report failure by returning false, with the message of the first fault kept in
 * m_Error, so a caller stops at once and passes false upward.
 */
#include "engine/template/TemplateParser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/template/JsonPath.h"

namespace nf {

namespace {

// Whether a value is nested deeper than `limit` levels (the document itself is level 1), found without
// recursion and without naming the values on the way.
bool NestedBeyond(const TemplateJson& document, std::size_t limit) {
    // Explicit stack of values still to visit, each with its level. For {"a":[1]} the object is
    // level 1, the array 2 and the number 3, so a limit of 2 is exceeded and a limit of 3 is not.
    std::vector<std::pair<const TemplateJson*, std::size_t>> open{{&document, 1}};
    while (!open.empty()) {
        // Copied out by value, because pop_back and the pushes below would invalidate a reference
        // into the vector.
        const auto [value, depth] = open.back();
        open.pop_back();
        if (depth > limit) return true;
        if (value->is_structured())
            for (const TemplateJson& child : *value) open.emplace_back(&child, depth + 1);
    }
    return false;
}

// The JSON pointer of the first value nested deeper than `limit` levels, found without recursion;
// nullopt when there is none.
std::optional<std::string> FirstBeyondDepth(const TemplateJson& document, std::size_t limit) {
    // Each entry carries its full pointer, which costs a string per value; Parse therefore runs
    // this search only once NestedBeyond has found the document too deep. The stack takes the last
    // pushed child first, so with several values too deep the one reported need not be the
    // earliest in the text.
    struct Open {
        const TemplateJson* value;
        std::string path;
        std::size_t depth;
    };
    std::vector<Open> open{{&document, "", 1}};
    while (!open.empty()) {
        Open next = std::move(open.back());
        open.pop_back();
        if (next.depth > limit) return next.path;
        if (next.value->is_object())
            for (auto it = next.value->begin(); it != next.value->end(); ++it)
                open.push_back({&*it, JsonPath::Member(next.path, it.key()), next.depth + 1});
        else if (next.value->is_array())
            for (std::size_t i = 0; i < next.value->size(); ++i)
                open.push_back({&(*next.value)[i], JsonPath::Index(next.path, i), next.depth + 1});
    }
    return std::nullopt;
}

// The complete member sets for each kind of object. CheckMembers refuses anything else, so a new
// member must be added here as well as read in its parse step.
constexpr std::string_view kNodeMembers[] = {"name", "tag", "layer", "active", "transform", "components", "children"};
constexpr std::string_view kPlacementMembers[] = {"template", "name", "active", "transform"};
constexpr std::string_view kTransformMembers[] = {"position", "rotation", "scale"};
constexpr std::string_view kComponentMembers[] = {"type", "enabled", "fields"};

// The first child with each name along a slash-separated path; empty parts are skipped, as
// Transform::Find does when the placed tree is searched.
const TemplateNode* FindNode(const TemplateNode& root, const std::string& path) {
    // An empty path falls through the loop without a step and yields the root itself.
    const TemplateNode* node = &root;
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash ends cleanly: for "A/" the second
    // round starts at 2, takes an empty part, skips it and leaves at the break with A as the
    // result.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            // Content() steps through placements, so a path can lead into the objects of a placed
            // template. The names compared are those of the nodes in this list, so a placement is
            // found under its own name, not under that of the placed root.
            const auto& children = node->Content().children;
            auto it = std::find_if(children.begin(), children.end(),
                                   [&](const TemplateNode& c) { return c.name == part; });
            if (it == children.end()) return nullptr;
            node = &*it;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

}  // namespace

TemplateParser::TemplateParser(std::string file) : m_File(std::move(file)) {}

// For faults found here, where the path is still a raw pointer. Returns false so that callers can
// write "return Fail(...)".
bool TemplateParser::Fail(const std::string& path, const std::string& reason) {
    return FailWith(JsonPath::Display(path) + ": " + reason);
}

// Also takes the errors of TemplateFieldReader, which already start with their JSON path. Later
// messages are dropped once one is stored.
bool TemplateParser::FailWith(const std::string& located) {
    if (m_Error.empty()) m_Error = m_File + ": " + located;
    return false;
}

// The error, the references and the probes are not cleared between calls, so one parser serves one
// document.
TemplateResult<std::shared_ptr<Template>> TemplateParser::Parse(const TemplateJson& document) {
    // Must come before ParseNode, whose recursion follows the nesting of the document. With a
    // limit of 256, objects can nest 128 deep: the 128th sits on level 255 and its members on 256,
    // while a 129th would be on level 257.
    if (const std::optional<std::string> deep =
            NestedBeyond(document, kMaxDepth) ? FirstBeyondDepth(document, kMaxDepth) : std::nullopt) {
        Fail(*deep, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return TemplateError{m_Error};
    }
    TemplateNode root;
    bool ok = ParseNode(document, "", root);
    // Runs after the whole tree is built, since a reference may name an object that comes later in
    // the document than the component holding it.
    for (std::size_t i = 0; ok && i < m_Refs.size(); ++i) ok = CheckReference(root, m_Refs[i]);
    if (!ok) return TemplateError{m_Error};
    return std::shared_ptr<Template>(new Template(m_File, std::move(root)));
}

// Without this check a misspelt member would go unnoticed and its default would apply. The hint is
// appended to the message as it stands, so it brings its own leading space.
bool TemplateParser::CheckMembers(const TemplateJson& j, const std::string& path,
                                  std::span<const std::string_view> allowed, const char* hint) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            return Fail(JsonPath::Member(path, it.key()), "unknown member \"" + it.key() + "\"" + hint);
    return true;
}

bool TemplateParser::ParseName(const TemplateJson& j, const std::string& path, TemplateNode& out) {
    auto it = j.find("name");
    if (it == j.end()) return Fail(path, "missing member \"name\"");
    std::string reason = FieldCodec::Decode(*it, out.name);
    return reason.empty() || Fail(JsonPath::Member(path, "name"), reason);
}

// An absent member leaves the optional empty, which keeps "not given" apart from true; a placement
// needs that to inherit the flag of the placed root.
bool TemplateParser::ParseActive(const TemplateJson& j, const std::string& path, TemplateNode& out) {
    auto it = j.find("active");
    if (it == j.end()) return true;
    bool active = true;
    std::string reason = FieldCodec::Decode(*it, active);
    if (!reason.empty()) return Fail(JsonPath::Member(path, "active"), reason);
    out.active = active;
    return true;
}

bool TemplateParser::ParseNode(const TemplateJson& j, const std::string& path, TemplateNode& out) {
    if (!j.is_object()) return Fail(path, "expected object, got " + FieldCodec::Describe(j));
    out.transformPath = JsonPath::Member(path, "transform");
    // The mere presence of "template" makes the object a placement, whatever its value. Tag,
    // layer, components and children are then refused as unknown members.
    if (j.contains("template")) return ParsePlacement(j, path, out);
    if (!CheckMembers(j, path, kNodeMembers, "") || !ParseName(j, path, out) || !ParseActive(j, path, out))
        return false;
    if (auto it = j.find("tag"); it != j.end()) {
        std::string reason = FieldCodec::Decode(*it, out.tag);
        if (!reason.empty()) return Fail(JsonPath::Member(path, "tag"), reason);
    }
    if (auto it = j.find("layer"); it != j.end()) {
        std::string reason = FieldCodec::Decode(*it, out.layer);
        // The range is tested only after a successful decode, so a wrong type keeps its own
        // message. Both -1 and kLayerCount are refused.
        if (reason.empty() && (out.layer < 0 || out.layer >= kLayerCount))
            reason = "layer " + std::to_string(out.layer) + " is outside 0.." + std::to_string(kLayerCount - 1);
        if (!reason.empty()) return Fail(JsonPath::Member(path, "layer"), reason);
    }
    if (auto it = j.find("transform"); it != j.end())
        if (!ParseTransform(*it, out.transformPath, out.transform)) return false;
    if (auto it = j.find("components"); it != j.end()) {
        std::string listPath = JsonPath::Member(path, "components");
        if (!it->is_array()) return Fail(listPath, "expected array, got " + FieldCodec::Describe(*it));
        // Sized up front, so each element is parsed in place and a position in the list matches
        // the index in its JSON path.
        out.components.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ParseComponent((*it)[i], JsonPath::Index(listPath, i), out.components[i])) return false;
    }
    if (auto it = j.find("children"); it != j.end()) {
        std::string listPath = JsonPath::Member(path, "children");
        if (!it->is_array()) return Fail(listPath, "expected array, got " + FieldCodec::Describe(*it));
        out.children.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ParseNode((*it)[i], JsonPath::Index(listPath, i), out.children[i])) return false;
    }
    return true;
}

bool TemplateParser::ParsePlacement(const TemplateJson& j, const std::string& path, TemplateNode& out) {
    if (!CheckMembers(j, path, kPlacementMembers, " (a template placement takes template, name, active and transform)") ||
        !ParseName(j, path, out) || !ParseActive(j, path, out))
        return false;
    const TemplateJson& ref = j["template"];
    std::string refPath = JsonPath::Member(path, "template");
    if (!ref.is_string()) return Fail(refPath, "expected template path (string), got " + FieldCodec::Describe(ref));
    std::string error;
    // The node shares ownership of the loaded template. Its own components and children stay
    // empty, and Content() supplies those of the placed tree.
    out.placed = Resources::Load<Template>(ref.get<std::string>(), &error);
    if (!out.placed) return Fail(refPath, "cannot load template \"" + ref.get<std::string>() + "\": " + error);
    if (auto it = j.find("transform"); it != j.end())
        return ParseTransform(*it, out.transformPath, out.transform);
    return true;
}

// Leaves in out a copy of j whose rotation, if given, is a quaternion; members not given stay
// absent.
bool TemplateParser::ParseTransform(const TemplateJson& j, const std::string& path, TemplateJson& out) {
    if (!j.is_object()) return Fail(path, "expected object, got " + FieldCodec::Describe(j));
    if (!CheckMembers(j, path, kTransformMembers, "")) return false;
    for (std::string_view member : kTransformMembers) {
        const auto it = j.find(member);
        // Values that are not arrays, like elements that are not numbers, pass here and are left
        // to ParseRotation or the field reader, which name the expected type.
        if (it == j.end() || !it->is_array()) continue;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const TemplateJson& e = (*it)[i];
            // Written as a negated <= so that a NaN, which fails every comparison, is refused too.
            if (e.is_number() && !(std::abs(e.get<double>()) <= kMaxCoordinate))
                return Fail(JsonPath::Index(JsonPath::Member(path, member), i),
                            e.dump() + " is beyond ±" + std::to_string(static_cast<long>(kMaxCoordinate)));
        }
    }
    out = j;
    // Has to precede the read below, which takes the rotation in quaternion form. The iterator
    // points into j, so writing to out does not disturb it.
    if (auto it = j.find("rotation"); it != j.end())
        if (!ParseRotation(*it, JsonPath::Member(path, "rotation"), out["rotation"])) return false;
    TemplateFieldReader::Outcome outcome;
    // Only the error matters here: the probe is shared by all transforms of the document and its
    // values are overwritten. Transform must be registered, as the probe is dereferenced without a
    // check.
    TemplateFieldReader::Read(*TypeProbe(Transform::StaticTypeName()), out, path, outcome);
    return outcome.error.empty() || FailWith(outcome.error);
}

bool TemplateParser::ParseRotation(const TemplateJson& j, const std::string& path, TemplateJson& out) {
    const char* expected = "expected array of 3 (Euler degrees) or 4 (quaternion x,y,z,w) numbers, got ";
    // Settles the shape for both branches, which is why they ignore the result of Decode.
    bool numbers = j.is_array() && std::all_of(j.begin(), j.end(), [](const TemplateJson& e) { return e.is_number(); });
    if (!numbers || (j.size() != 3 && j.size() != 4)) return Fail(path, expected + FieldCodec::Describe(j));
    Quaternion q;
    if (j.size() == 3) {
        Vector3 euler;
        FieldCodec::Decode(j, euler);
        q = QuaternionFromEuler(euler);
    } else {
        FieldCodec::Decode(j, q);
        float length = glm::length(q);
        if (length < 1e-6f) return Fail(path, "quaternion of zero length");
        // A quaternion already of unit length within 1e-5 keeps its values as written, without
        // rounding from a division. Others are scaled: [0,0,0,2] has length 2 and becomes
        // [0,0,0,1].
        if (std::abs(length - 1.0f) > 1e-5f) q = q / length;
    }
    out = FieldCodec::Encode(q);
    return true;
}

bool TemplateParser::ParseComponent(const TemplateJson& j, const std::string& path, TemplateComponent& out) {
    if (!j.is_object()) return Fail(path, "expected object, got " + FieldCodec::Describe(j));
    if (!CheckMembers(j, path, kComponentMembers, "")) return false;
    std::string typePath = JsonPath::Member(path, "type");
    auto type = j.find("type");
    if (type == j.end()) return Fail(path, "missing member \"type\"");
    std::string reason = FieldCodec::Decode(*type, out.type);
    if (!reason.empty()) return Fail(typePath, reason);
    if (out.type == Transform::StaticTypeName())
        return Fail(typePath, "the Transform is given by the object's \"transform\" member, not as a component");
    // A fresh instance for this component, not the shared one from TypeProbe, because its
    // reference fields are kept for later.
    std::unique_ptr<Component> probe = ComponentRegistry::Create(out.type);
    if (!probe) return Fail(typePath, "unknown component type \"" + out.type + "\"");
    if (auto it = j.find("enabled"); it != j.end()) {
        reason = FieldCodec::Decode(*it, out.enabled);
        if (!reason.empty()) return Fail(JsonPath::Member(path, "enabled"), reason);
    }
    out.jsonPath = JsonPath::Member(path, "fields");
    if (auto it = j.find("fields"); it != j.end()) out.fields = *it;
    TemplateFieldReader::Outcome outcome;
    TemplateFieldReader::Read(*probe, out.fields, out.jsonPath, outcome);
    if (!outcome.error.empty()) return FailWith(outcome.error);
    for (PendingRef& ref : outcome.refs) m_Refs.push_back(std::move(ref));
    // The references just stored point into this probe's fields, so it has to live until
    // CheckReference has run. Moving the unique_ptr does not move the component, so those fields
    // stay where they are.
    m_FieldProbes.push_back(std::move(probe));
    return true;
}

bool TemplateParser::CheckReference(const TemplateNode& root, PendingRef& ref) {
    const TemplateNode* target = FindNode(root, ref.path);
    if (!target) return Fail(ref.jsonPath, "no object at path \"" + ref.path + "\"");
    // A GameObject reference needs no component, so finding the object is enough.
    if (ref.field.typeName == RefTypeName<GameObject>()) return true;
    // The Transform is put in by hand because ParseComponent refuses it in a component list.
    std::vector<std::string> types = {Transform::StaticTypeName()};
    for (const TemplateComponent& c : target->Content().components) types.push_back(c.type);
    // Fit is decided by offering the field an instance of each type and asking whether set accepts
    // it, so no type names are compared. The first match ends the search.
    for (const std::string& type : types)
        if (Component* probe = TypeProbe(type); probe && ref.field.set(probe)) return true;
    std::string where = ref.path.empty() ? "the root object" : "object \"" + ref.path + "\"";
    return Fail(ref.jsonPath, where + " has no component of type " + ref.field.typeName);
}

// Creates one instance per type on first use and keeps it for the parser's lifetime. The result is
// null when the type cannot be created, and such a type is tried again on the next call.
Component* TemplateParser::TypeProbe(const std::string& type) {
    auto& probe = m_TypeProbes[type];
    if (!probe) probe = ComponentRegistry::Create(type);
    return probe.get();
}

}  // namespace nf
