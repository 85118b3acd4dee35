/*
 * Reads a component's fields from template JSON and later binds the references found there to live
 * objects. Readers for list elements and records point back to their parent and work out their
 * path only when asked, so no path strings are built for values that fit. References are queued in
 * the shared Outcome, since their targets may not exist yet; ResolveBelow finds them under the
 * template's root afterwards.
 */
#include "engine/template/TemplateFieldReader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/template/JsonPath.h"

namespace nf {

bool PendingRef::ResolveBelow(const Transform& root) const {
    Transform* target = root.Find(path);
    if (!target) return false;
    // A reference to a GameObject takes the found object itself; for other types the object's live
    // components are tried in order, and the first one that `set` accepts wins.
    if (field.typeName == RefTypeName<GameObject>()) return field.set(&target->gameObject());
    for (const auto& c : target->gameObject().components())
        if (c->IsAlive() && field.set(c.get())) return true;
    return false;
}

// Keeps a pointer to `basePath`, not a copy, so the string must outlive the reader.
TemplateFieldReader::TemplateFieldReader(Outcome& out, const TemplateJson& value, const std::string& basePath)
    : m_Out(out), m_Value(value), m_BasePath(&basePath) {}

// The child refers to its parent, which must outlive it; List and Nested create children as locals
// for that reason. Under an element reader the member name is dropped, because the element's own
// path already names the place.
TemplateFieldReader::TemplateFieldReader(const TemplateFieldReader& parent, const TemplateJson& value, const char* member,
                                 std::size_t index)
    : m_Out(parent.m_Out),
      m_Value(value),
      m_Parent(&parent),
      m_Member(parent.m_Element ? nullptr : member),
      m_Index(index),
      m_Element(index != kNoIndex) {}

void TemplateFieldReader::Read(Component& component, const TemplateJson& fields, const std::string& jsonPath,
                           Outcome& out) {
    if (!fields.is_object()) {
        out.error = JsonPath::Display(jsonPath) + ": expected object, got " + FieldCodec::Describe(fields);
        return;
    }
    // Returns before the component's Fields is called at all.
    if (fields.empty()) return;  // every field keeps its value
    TemplateFieldReader reader(out, fields, jsonPath);
    component.Fields(reader);
    reader.CheckUnknown(component.TypeName());
}

const TemplateJson* TemplateFieldReader::Lookup(const char* name) {
    if (!m_Out.error.empty()) return nullptr;
    if (m_Element) return &m_Value;
    auto it = m_Value.find(name);
    if (it == m_Value.end()) return nullptr;
    // Members are remembered by the address of their value, which holds because the JSON is const
    // and not changed during the read.
    m_Seen.push_back(&*it);
    return &*it;
}

// Climbs the parent chain. For field "x" of a record that is element 2 of "points" under
// "/fields", the element gives "/fields/points/2", the record adds nothing, and PathOf appends
// "/x".
std::string TemplateFieldReader::Path() const {
    if (!m_Parent) return *m_BasePath;
    std::string path = m_Member ? m_Parent->PathOf(m_Member) : m_Parent->Path();
    return m_Index == kNoIndex ? path : JsonPath::Index(path, m_Index);
}

std::string TemplateFieldReader::PathOf(const char* name) const {
    return m_Element ? Path() : JsonPath::Member(Path(), name);
}

void TemplateFieldReader::Fail(const std::string& path, const std::string& reason) {
    if (m_Out.error.empty()) m_Out.error = JsonPath::Display(path) + ": " + reason;
}

void TemplateFieldReader::CheckUnknown(const char* owner) {
    if (m_Element || !m_Out.error.empty()) return;
    for (auto it = m_Value.begin(); it != m_Value.end(); ++it) {
        // Compares addresses, not contents, so two members with equal values are still told apart.
        if (std::find(m_Seen.begin(), m_Seen.end(), &it.value()) != m_Seen.end()) continue;
        std::string reason = "unknown field \"" + it.key() + "\"";
        if (owner) reason += std::string(" of ") + owner;
        Fail(JsonPath::Member(Path(), it.key()), reason);
        return;
    }
}

void TemplateFieldReader::Field(const char* name, RefField v) {
    const TemplateJson* j = Lookup(name);
    if (!j) return;
    if (j->is_null()) {
        v.set(nullptr);
        return;
    }
    if (!j->is_string()) {
        Fail(PathOf(name), "expected object path (string) or null, got " + FieldCodec::Describe(*j));
        return;
    }
    // The JSON path is built only if the Outcome asks for it through `refPaths`; otherwise it is
    // left empty.
    m_Out.refs.push_back(PendingRef{std::move(v), j->get<std::string>(), m_Out.refPaths ? PathOf(name) : ""});
}

void TemplateFieldReader::EnumField(const char* name, int& v, std::span<const char* const> valueNames) {
    const TemplateJson* j = Lookup(name);
    // An absent member or a value that is not a string goes to ReadValue, so an enum may also be
    // written as a number.
    if (!j || !j->is_string()) {
        ReadValue(name, v);
        return;
    }
    const std::string& text = j->get_ref<const std::string&>();
    std::string expected;
    for (std::size_t i = 0; i < valueNames.size(); ++i) {
        // The position in `valueNames` is the enum's value: with "Point" and "Bilinear", the text
        // "Bilinear" stores 1. The comparison is case-sensitive.
        if (text == valueNames[i]) {
            v = static_cast<int>(i);
            return;
        }
        // Gathers the names passed over, so that when none matches the error can list them all.
        expected += (i ? ", " : "") + std::string(valueNames[i]);
    }
    Fail(PathOf(name), "unknown value \"" + text + "\" (expected one of " + expected + ")");
}

void TemplateFieldReader::List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
                           const std::function<void(FieldVisitor&, std::size_t)>& element) {
    const TemplateJson* j = Lookup(name);
    if (!j) return;
    if (!j->is_array()) {
        Fail(PathOf(name), "expected array, got " + FieldCodec::Describe(*j));
        return;
    }
    size = j->size();
    resize(size);
    // Stops at the first faulty element; the list already has its full new length by then.
    for (std::size_t i = 0; i < size && m_Out.error.empty(); ++i) {
        TemplateFieldReader item(*this, (*j)[i], name, i);
        element(item, i);
    }
}

void TemplateFieldReader::Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) {
    const TemplateJson* j = Lookup(name);
    if (!j) return;
    if (!j->is_object()) {
        Fail(PathOf(name), "expected object, got " + FieldCodec::Describe(*j));
        return;
    }
    // kNoIndex makes this an object-mode reader, even when the record is itself a list element.
    TemplateFieldReader record(*this, *j, name, kNoIndex);
    fields(record);
    record.CheckUnknown(nullptr);
}

}  // namespace nf
