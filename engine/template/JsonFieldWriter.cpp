/*
 * Turns a component's fields into JSON by visiting them, with one writer per object, list element
 * or nested record. Child writers build their own value, which the parent then stores through Put,
 * and all of them share one error string. How a reference is written is left to the RefEncoder
 * passed in.
 */
#include "engine/template/JsonFieldWriter.h"

#include "engine/core/GameObject.h"
#include "engine/template/JsonPath.h"

namespace nf {

// Object mode starts from {}, so a component without fields gives an empty object and not null.
JsonFieldWriter::JsonFieldWriter(const RefEncoder& refs, std::string jsonPath, bool element, std::string& error)
    : m_Refs(refs),
      m_Path(std::move(jsonPath)),
      m_Element(element),
      m_Error(error),
      m_Value(element ? TemplateJson() : TemplateJson::object()) {}

TemplateJson JsonFieldWriter::Write(Component& component, const RefEncoder& refs, const std::string& jsonPath,
                                    std::string& error) {
    JsonFieldWriter writer(refs, jsonPath, false, error);
    component.Fields(writer);
    return std::move(writer.m_Value);
}

nlohmann::json JsonFieldWriter::Dump(Component& component) {
    RefEncoder byPath = [](const RefField& field, std::string&) -> TemplateJson {
        const Object* target = field.get();
        const GameObject* go = dynamic_cast<const GameObject*>(target);
        // A reference to a component is dumped as the path of its object, so two components of one
        // object look the same here. A null target fails both casts and gives null.
        if (auto* c = dynamic_cast<const Component*>(target)) go = &c->gameObject();
        if (!go) return nullptr;
        return go->transform().PathFrom(nullptr);
    };
    std::string ignored;
    // The conversion to nlohmann::json sorts members by name, so the dump does not keep
    // declaration order.
    return Write(component, byPath, "", ignored);
}

std::string JsonFieldWriter::PathOf(const char* name) const {
    return m_Element ? m_Path : JsonPath::Member(m_Path, name);
}

// In element mode the value replaces the writer's whole content, since a list element has no
// member name.
void JsonFieldWriter::Put(const char* name, TemplateJson value) {
    if (m_Element)
        m_Value = std::move(value);
    else
        m_Value[name] = std::move(value);
}

void JsonFieldWriter::Fail(const char* name, const std::string& reason) {
    if (m_Error.empty()) m_Error = JsonPath::Display(PathOf(name)) + ": " + reason;
}

void JsonFieldWriter::Field(const char* name, RefField v) {
    std::string reason;
    TemplateJson encoded = m_Refs(v, reason);
    // A failure does not stop the writing: the encoded value is still stored, and the caller
    // learns of the error from the shared string.
    if (!reason.empty()) Fail(name, reason);
    Put(name, std::move(encoded));
}

void JsonFieldWriter::List(const char* name, std::size_t& size, const std::function<void(std::size_t)>&,
                           const std::function<void(FieldVisitor&, std::size_t)>& element) {
    std::string path = PathOf(name);
    TemplateJson items = TemplateJson::array();
    // `size` is only read and the resize callback is not called, so writing leaves the list's
    // length alone.
    for (std::size_t i = 0; i < size; ++i) {
        JsonFieldWriter item(m_Refs, JsonPath::Index(path, i), true, m_Error);
        element(item, i);
        items.push_back(std::move(item.m_Value));
    }
    Put(name, std::move(items));
}

void JsonFieldWriter::Nested(const char* name, const std::function<void(FieldVisitor&)>& fields) {
    JsonFieldWriter record(m_Refs, PathOf(name), false, m_Error);
    fields(record);
    Put(name, std::move(record.m_Value));
}

}  // namespace nf
