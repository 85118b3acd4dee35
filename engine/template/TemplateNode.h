#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/template/FieldCodec.h"

namespace nf {

class Template;

// One component of a template object: its registered type and validated field values.
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    TemplateJson fields = TemplateJson::object();
    std::string jsonPath;  // of its "fields" member
};

// One object of a parsed template, or the placement of another template (`placed`), which takes the
// placed root's tree and overrides its name and, when given, its active flag and transform members.
struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;
    TemplateJson transform = TemplateJson::object();  // the Transform's fields; rotation as [x,y,z,w]
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    std::shared_ptr<const Template> placed;
    std::string transformPath;  // JSON path of "transform", for errors

    // Through placements: the node whose components and children this object gets.
    const TemplateNode& Content() const;
};

}  // namespace nf
