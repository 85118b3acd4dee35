#pragma once
// engine/template: object templates (JSON scenes and prefabs): parsing, field codecs, placing them in
// a world (Instantiate) and writing objects back. Uses engine/core.
#include <memory>
#include <string>
#include <string_view>

#include "engine/template/FieldCodec.h"
#include "engine/template/TemplateError.h"
#include "engine/template/TemplateNode.h"

namespace nf {

// An object template (prefab or scene): the parsed and validated object tree of one JSON file.
// Every component type, field name, value type and reference has been checked when it exists, so
// placing it cannot fail on content. Loaded and cached with Resources::Load<Template>("Prefabs/Key").
//
//   { "name": "Root", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": { "position": [0,0,0], "rotation": [x,y,z] (Euler degrees) or [x,y,z,w], "scale": [1,1,1] },
//     "components": [ { "type": "MeshRenderer", "enabled": true, "fields": { "name": value } } ],
//     "children": [ <node> ] }
//
// A node may place another template instead: { "template": "Prefabs/Key", "name": "Key", "active": ...,
// "transform": {...} }. References are strings holding the path of the target object relative to the
// root of the template they are written in ("" = that root), or null.
class Template {
public:
    // `file` names the document in errors ("Prefabs/Key.json").
    // The Resources loader of ".json" templates; a template that places itself is refused.
    static void RegisterLoader();
    static TemplateResult<std::shared_ptr<Template>> Parse(const TemplateJson& document, const std::string& file);
    static TemplateResult<std::shared_ptr<Template>> ParseText(std::string_view text, const std::string& file);

    // The file it was read from, as errors name it ("Prefabs/Key.json").
    const std::string& path() const { return m_Path; }
    const TemplateNode& root() const { return m_Root; }

private:
    friend class TemplateParser;
    Template(std::string path, TemplateNode root) : m_Path(std::move(path)), m_Root(std::move(root)) {}

    std::string m_Path;
    TemplateNode m_Root;
};

}  // namespace nf
