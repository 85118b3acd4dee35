/*
 * Turns a component's declared fields into JSON by visiting them: the component hands its fields
 * to a writer, whose methods store the results with Put, and Write moves the finished value out.
 * Lists and nested records are built by child writers that share the parent's encoder and error
 * string. A failure does not stop the visit, so the caller has to look at the error before using
 * the result.
 */
#include "engine/template/TemplateFieldWriter.h"

#include "engine/core/GameObject.h"
#include "engine/template/JsonPath.h"

namespace nf {

// Object mode starts from {} so that a component without fields still gives an object; element
// mode starts from null, which Put replaces. The encoder and the error string are held by
// reference and must outlive the writer.
TemplateFieldWriter::TemplateFieldWriter(const RefEncoder& refs, std::string jsonPath, bool element, std::string& error)
    : m_Refs(refs),
      m_Path(std::move(jsonPath)),
      m_Element(element),
      m_Error(error),
      m_Value(element ? TemplateJson() : TemplateJson::object()) {}

TemplateJson TemplateFieldWriter::Write(Component& component, const RefEncoder& refs, const std::string& jsonPath,
                                    std::string& error) {
    TemplateFieldWriter writer(refs, jsonPath, false, error);
    component.Fields(writer);
    return std::move(writer.m_Value);
}

nlohmann::json TemplateFieldWriter::Dump(Component& component) {
    RefEncoder byPath = [](const RefField& field, std::string&) -> TemplateJson {
        const Object* target = field.get();
        const GameObject* go = dynamic_cast<const GameObject*>(target);
        if (auto* c = dynamic_cast<const Component*>(target)) go = &c->gameObject();
        if (!go) return nullptr;
        return go->transform().PathFrom(nullptr);
    };
    std::string ignored;
    return Write(component, byPath, "", ignored);
}

// An element's path already ends in its index, so the name is left out: element 2 of "speeds"
// stays /speeds/2.
std::string TemplateFieldWriter::PathOf(const char* name) const {
    return m_Element ? m_Path : JsonPath::Member(m_Path, name);
}

void TemplateFieldWriter::Put(const char* name, TemplateJson value) {
    if (m_Element)
        m_Value = std::move(value);
    else
        m_Value[name] = std::move(value);
}

void TemplateFieldWriter::Fail(const char* name, const std::string& reason) {
    if (m_Error.empty()) m_Error = JsonPath::Display(PathOf(name)) + ": " + reason;
}

void TemplateFieldWriter::Field(const char* name, RefField v) {
    std::string reason;
    TemplateJson encoded = m_Refs(v, reason);
    if (!reason.empty()) Fail(name, reason);
    Put(name, std::move(encoded));
}

void TemplateFieldWriter::List(const char* name, std::size_t& size, const std::function<void(std::size_t)>&,
                           const std::function<void(FieldVisitor&, std::size_t)>& element) {
    std::string path = PathOf(name);
    TemplateJson items = TemplateJson::array();
    for (std::size_t i = 0; i < size; ++i) {
        TemplateFieldWriter item(m_Refs, JsonPath::Index(path, i), true, m_Error);
        element(item, i);
        items.push_back(std::move(item.m_Value));
    }
    Put(name, std::move(items));
}

void TemplateFieldWriter::Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) {
    // Inside a list element Put replaces the whole value, so a list of records becomes an array of
    // objects.
    TemplateFieldWriter record(m_Refs, PathOf(name), false, m_Error);
    fields(record);
    Put(name, std::move(record.m_Value));
}

}  // namespace nf
