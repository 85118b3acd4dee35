#pragma once
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/template/FieldCodec.h"

namespace nf::content {

// Builds one object node of a template document (see engine/template/Template.h for the format).
// Reference fields name their target by handle (Ref()), not by a typed path: the path from the template
// root is worked out when the document is taken (json()), so renaming or moving a node cannot leave a
// reference pointing at nothing.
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

    // The value of a reference field pointing at this node; the node must end up in the same document.
    TemplateJson Ref() const;

    // The document with this node at its root, references turned into paths. Throws std::logic_error
    // when a reference points at a node outside it, at one a path cannot tell from an earlier sibling
    // of the same name, or at one added at more than one place.
    TemplateJson json() const;

    // An enumeration value as the templates write it: by name.
    template <NamedEnum E>
    static TemplateJson Enum(E value) {
        return std::string(EnumName(value));
    }

    // "W3", "E12": a name made of a prefix and a number.
    static std::string Numbered(const std::string& prefix, std::size_t number);

private:
    TemplateJson& Transform();
    TemplateJson m_Json;  // with node ids and reference markers until json() resolves them
};

}  // namespace nf::content
