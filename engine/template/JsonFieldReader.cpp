/*
 * Fills a component's fields from a JSON object by acting as the visitor its Fields method calls.
 * Each field looks up its member, decodes it and reports a misfit with its JSON path; lists and
 * records open child readers that share the same Outcome. The first error ends the reading in
 * effect, since later lookups then find nothing. Members that no field asked for are searched for
 * last, once Fields has run.
 */
#include "engine/template/JsonFieldReader.h"

#include <algorithm>

#include "engine/template/JsonPath.h"

namespace nf {

JsonFieldReader::JsonFieldReader(Outcome& out, const TemplateJson& value, std::string jsonPath, bool element)
    : m_Out(out), m_Value(value), m_Path(std::move(jsonPath)), m_Element(element) {}

void JsonFieldReader::Read(Component& component, const TemplateJson& fields, const std::string& jsonPath,
                           Outcome& out) {
    if (!fields.is_object()) {
        out.error = JsonPath::Display(jsonPath) + ": expected object, got " + FieldCodec::Describe(fields);
        return;
    }
    JsonFieldReader reader(out, fields, jsonPath, false);
    component.Fields(reader);
    reader.CheckUnknown(component.TypeName());
}

const TemplateJson* JsonFieldReader::Lookup(const char* name) {
    // After an error the remaining fields are skipped, but those already read keep their new
    // values.
    if (!m_Out.error.empty()) return nullptr;
    // A list element has no name of its own, so `name` is ignored and the value itself is
    // returned.
    if (m_Element) return &m_Value;
    auto it = m_Value.find(name);
    if (it == m_Value.end()) return nullptr;
    m_Seen.emplace_back(name);
    return &*it;
}

std::string JsonFieldReader::PathOf(const char* name) const {
    return m_Element ? m_Path : JsonPath::Member(m_Path, name);
}

void JsonFieldReader::Fail(const std::string& path, const std::string& reason) {
    // Keeps the first error; later ones are dropped.
    if (m_Out.error.empty()) m_Out.error = JsonPath::Display(path) + ": " + reason;
}

void JsonFieldReader::CheckUnknown(const char* owner) {
    if (m_Element || !m_Out.error.empty()) return;
    for (auto it = m_Value.begin(); it != m_Value.end(); ++it) {
        // Lookup recorded the names that were asked for. With only "speed" declared, {"speed": 1,
        // "sped": 2} fails on "sped".
        if (std::find(m_Seen.begin(), m_Seen.end(), it.key()) != m_Seen.end()) continue;
        std::string reason = "unknown field \"" + it.key() + "\"";
        if (owner) reason += std::string(" of ") + owner;
        Fail(JsonPath::Member(m_Path, it.key()), reason);
        return;
    }
}

void JsonFieldReader::Field(const char* name, RefField v) {
    const TemplateJson* j = Lookup(name);
    if (!j) return;
    if (j->is_null()) {
        // Null needs no target object, so it is applied at once instead of joining the pending
        // references.
        v.set(nullptr);
        return;
    }
    if (!j->is_string()) {
        Fail(PathOf(name), "expected object path (string) or null, got " + FieldCodec::Describe(*j));
        return;
    }
    m_Out.refs.push_back(PendingRef{std::move(v), j->get<std::string>(), PathOf(name)});
}

void JsonFieldReader::List(const char* name, std::size_t& size, const std::function<void(std::size_t)>& resize,
                           const std::function<void(FieldVisitor&, std::size_t)>& element) {
    const TemplateJson* j = Lookup(name);
    if (!j) return;
    std::string path = PathOf(name);
    if (!j->is_array()) {
        Fail(path, "expected array, got " + FieldCodec::Describe(*j));
        return;
    }
    size = j->size();
    // The list gets its new length before the loop, so that each element callback has a slot to
    // fill.
    resize(size);
    for (std::size_t i = 0; i < size && m_Out.error.empty(); ++i) {
        // Element 2 of a list at "/fields/points" reads with the path "/fields/points/2".
        JsonFieldReader item(m_Out, (*j)[i], JsonPath::Index(path, i), true);
        element(item, i);
    }
}

void JsonFieldReader::Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) {
    const TemplateJson* j = Lookup(name);
    if (!j) return;
    std::string path = PathOf(name);
    if (!j->is_object()) {
        Fail(path, "expected object, got " + FieldCodec::Describe(*j));
        return;
    }
    // The record has its own list of seen members, so its names are checked apart from those of
    // the enclosing object.
    JsonFieldReader record(m_Out, *j, path, false);
    fields(record);
    record.CheckUnknown(nullptr);
}

}  // namespace nf
