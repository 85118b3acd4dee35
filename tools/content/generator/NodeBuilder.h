#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/template/FieldCodec.h"

namespace nf::content {

// Builds one object node of a template document (see engine/template/Template.h for the format).
class NodeBuilder {
public:
    explicit NodeBuilder(const std::string& name);
    // A node that places another template ("Prefabs/Waypoint") under the given name.
    static NodeBuilder Place(const std::string& templatePath, const std::string& name);

    NodeBuilder& Tag(const std::string& tag);
    NodeBuilder& Layer(int layer);
    NodeBuilder& Active(bool active);
    NodeBuilder& Position(const Vector3& position);
    NodeBuilder& Rotation(const Vector3& eulerDegrees);
    NodeBuilder& Scale(const Vector3& scale);
    NodeBuilder& Component(const std::string& type, TemplateJson fields = TemplateJson::object());
    NodeBuilder& Child(const NodeBuilder& child);

    const TemplateJson& json() const { return m_Json; }

    // "W3", "E12": a name made of a prefix and a number.
    static std::string Numbered(const std::string& prefix, std::size_t number);

private:
    TemplateJson& Transform();
    TemplateJson m_Json;
};

}  // namespace nf::content
