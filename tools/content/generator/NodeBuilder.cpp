#include "tools/content/generator/NodeBuilder.h"

#include "tools/content/generator/JsonNumbers.h"

namespace nf::content {

NodeBuilder::NodeBuilder(const std::string& name) { m_Json["name"] = name; }

NodeBuilder NodeBuilder::Place(const std::string& templatePath, const std::string& name) {
    NodeBuilder node(name);
    node.m_Json = TemplateJson::object();
    node.m_Json["template"] = templatePath;
    node.m_Json["name"] = name;
    return node;
}

std::string NodeBuilder::Numbered(const std::string& prefix, std::size_t number) {
    std::string name = prefix;
    name.append(std::to_string(number));
    return name;
}

NodeBuilder& NodeBuilder::Tag(const std::string& tag) {
    m_Json["tag"] = tag;
    return *this;
}

NodeBuilder& NodeBuilder::Layer(int layer) {
    m_Json["layer"] = layer;
    return *this;
}

NodeBuilder& NodeBuilder::Active(bool active) {
    m_Json["active"] = active;
    return *this;
}

TemplateJson& NodeBuilder::Transform() {
    if (!m_Json.contains("transform")) m_Json["transform"] = TemplateJson::object();
    return m_Json["transform"];
}

NodeBuilder& NodeBuilder::Position(const Vector3& position) {
    Transform()["position"] = JsonNumbers::Vec(position);
    return *this;
}

NodeBuilder& NodeBuilder::Rotation(const Vector3& eulerDegrees) {
    Transform()["rotation"] = JsonNumbers::Vec(eulerDegrees);
    return *this;
}

NodeBuilder& NodeBuilder::Scale(const Vector3& scale) {
    Transform()["scale"] = JsonNumbers::Vec(scale);
    return *this;
}

NodeBuilder& NodeBuilder::Component(const std::string& type, TemplateJson fields) {
    TemplateJson component = TemplateJson::object();
    component["type"] = type;
    if (!fields.empty()) component["fields"] = std::move(fields);
    m_Json["components"].push_back(std::move(component));
    return *this;
}

NodeBuilder& NodeBuilder::Child(const NodeBuilder& child) {
    m_Json["children"].push_back(child.json());
    return *this;
}

}  // namespace nf::content
