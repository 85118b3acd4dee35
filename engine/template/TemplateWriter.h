#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/template/TemplateFieldWriter.h"
#include "engine/template/TemplateError.h"

namespace nf {

// Writes a live object tree as a template document that loads back to the same tree: names, tags,
// layers, active flags, local transforms, components with every declared field, and references as
// paths relative to the root. Members at their defaults (tag "Untagged", layer 0, active, identity
// transform members, enabled components, empty lists) are left out.
class TemplateWriter {
public:
    // References must point inside the tree, at an object its name path finds again (no duplicate
    // sibling names on the way), and component references at the first component of their type there.
    static TemplateResult<TemplateJson> Write(GameObject& root);
    // With another way of writing references.
    static TemplateResult<TemplateJson> Write(GameObject& root, const TemplateFieldWriter::RefEncoder& refs);
    // Writes the document to `file` as Format() lays it out; the old file is replaced only by a
    // complete new one.
    static std::optional<TemplateError> Save(GameObject& root, const std::filesystem::path& file);
    // Indented JSON text with arrays of plain values (vectors, colours, id lists) kept on one line.
    // Throws TemplateJson::type_error for strings that are not valid UTF-8.
    static std::string Format(const TemplateJson& document);

    // The components written for an object, in order (every live one but the Transform).
    static std::vector<Component*> WrittenComponents(const GameObject& go);

private:
    static void FormatValue(const TemplateJson& value, int depth, std::string& out);
    static TemplateJson WriteNode(GameObject& go, const TemplateFieldWriter::RefEncoder& refs, const std::string& path,
                                  std::string& error);
};

}  // namespace nf
