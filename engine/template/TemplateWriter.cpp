/*
 * Writes a live object tree as a template document and saves it to disk. WriteNode walks the tree
 * from the root, using TemplateFieldWriter for field values and leaving out members that equal the
 * defaults a template is read with. The default encoder turns references into paths below the root
 * and refuses those that would resolve to something else. Errors are collected while the walk goes
 * on, and Write discards the document if there was one. Save formats the text and replaces the
 * target file by way of a temporary one.
 */
#include "engine/template/TemplateWriter.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/ComponentRegistry.h"
#include "engine/template/JsonPath.h"

namespace nf {

namespace {

// A reference as the path of its target relative to `root`, refusing what would load back differently.
TemplateJson EncodeInTree(const Transform& root, const RefField& field, std::string& error) {
    Object* target = field.get();
    if (!target) return nullptr;
    auto* component = dynamic_cast<Component*>(target);
    GameObject* go = component ? &component->gameObject() : dynamic_cast<GameObject*>(target);
    if (!go) {
        error = "reference to an object that is neither a GameObject nor a component";
        return nullptr;
    }
    const Transform& t = go->transform();
    if (!t.IsChildOf(&root)) {
        error = "reference to \"" + t.PathFrom(nullptr) + "\" outside the written tree";
        return nullptr;
    }
    std::string path = t.PathFrom(&root);
    // Find takes the first match by name. With two children called "Slot", the path of the second
    // leads to the first, so the reference would load back to the wrong object.
    if (root.Find(path) != &t) {
        error = "reference to \"" + path + "\" cannot be written as a path: another object has the same names";
        return nullptr;
    }
    if (component) {
        // Loading picks the first component that fits the field, so an earlier one that fits would
        // take this one's place. The test assigns to the live field, which is why the original
        // target is put back before failing.
        for (const auto& c : go->components()) {
            if (c.get() == component) break;
            if (field.set(c.get())) {
                field.set(component);
                error = "reference to a " + field.typeName + " on \"" + path + "\" that is not its first " +
                        field.typeName;
                return nullptr;
            }
        }
    }
    return path;
}

}  // namespace

// The order here gives the indexes in the "components" array. The Transform is left out because it
// has a member of its own in the document.
std::vector<Component*> TemplateWriter::WrittenComponents(const GameObject& go) {
    std::vector<Component*> out;
    for (const auto& c : go.components())
        if (c.get() != &go.transform() && c->IsAlive()) out.push_back(c.get());
    return out;
}

TemplateResult<TemplateJson> TemplateWriter::Write(GameObject& root) {
    const Transform& rootTransform = root.transform();
    // The reference captured by the encoder stays valid, since the inner Write finishes before
    // this function returns.
    return Write(root, [&rootTransform](const RefField& field, std::string& error) {
        return EncodeInTree(rootTransform, field, error);
    });
}

TemplateResult<TemplateJson> TemplateWriter::Write(GameObject& root, const TemplateFieldWriter::RefEncoder& refs) {
    std::string error;
    TemplateJson document = WriteNode(root, refs, "", error);
    if (!error.empty()) return TemplateError{root.name + ": " + error};
    return document;
}

TemplateJson TemplateWriter::WriteNode(GameObject& go, const TemplateFieldWriter::RefEncoder& refs,
                                       const std::string& path, std::string& error) {
    TemplateJson node = TemplateJson::object();
    node["name"] = go.name;
    if (go.tag != "Untagged") node["tag"] = go.tag;
    if (go.layer != 0) node["layer"] = go.layer;
    if (!go.activeSelf()) node["active"] = false;

    Transform& t = go.transform();
    TemplateJson transform = TemplateFieldWriter::Write(t, refs, JsonPath::Member(path, "transform"), error);
    // The comparisons are exact, so only true defaults are dropped. Quaternion takes w first: (1,
    // 0, 0, 0) is the identity, stored in JSON as [0, 0, 0, 1].
    if (t.localPosition() == Vector3(0)) transform.erase("position");
    if (t.localRotation() == Quaternion(1, 0, 0, 0)) transform.erase("rotation");
    if (t.localScale() == Vector3(1)) transform.erase("scale");
    if (!transform.empty()) node["transform"] = std::move(transform);

    TemplateJson components = TemplateJson::array();
    for (Component* c : WrittenComponents(go)) {
        // The entry is pushed at the end of the loop, so the current size is the index it will
        // get.
        std::string componentPath = JsonPath::Index(JsonPath::Member(path, "components"), components.size());
        // The parser refuses unknown component types, so this is reported now and not at the next
        // load. An earlier error is kept.
        if (!ComponentRegistry::Has(c->TypeName()) && error.empty())
            error = JsonPath::Display(componentPath) + ": component type \"" + c->TypeName() +
                    "\" is not registered and could not be loaded back";
        TemplateJson entry = TemplateJson::object();
        entry["type"] = c->TypeName();
        if (!c->enabled()) entry["enabled"] = false;
        TemplateJson fields = TemplateFieldWriter::Write(*c, refs, JsonPath::Member(componentPath, "fields"), error);
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) node["components"] = std::move(components);

    TemplateJson children = TemplateJson::array();
    for (Transform* child : t.children())
        children.push_back(
            WriteNode(child->gameObject(), refs, JsonPath::Index(JsonPath::Member(path, "children"), children.size()),
                      error));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

std::string TemplateWriter::Format(const TemplateJson& document) {
    std::string out;
    FormatValue(document, 0, out);
    out += '\n';
    return out;
}

void TemplateWriter::FormatValue(const TemplateJson& value, int depth, std::string& out) {
    // Scalars and empty containers go on one line, as in 5, [] or {}; the code below can then
    // count on at least one element.
    if (!value.is_structured() || value.empty()) {
        out += value.dump();
        return;
    }
    // Arrays of plain values stay on one line, so a position reads [0, 1.5, 0] and does not take
    // five lines.
    if (value.is_array() &&
        std::none_of(value.begin(), value.end(), [](const TemplateJson& e) { return e.is_structured(); })) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + value[i].dump();
        out += ']';
        return;
    }
    // Two spaces per level: at depth 1 the members are indented by four and the closing bracket by
    // two.
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += indent;
        // Dumping the key as a JSON string adds the quotes and escapes special characters in it.
        if (value.is_object()) out += TemplateJson(it.key()).dump() + ": ";
        FormatValue(*it, depth + 1, out);
    }
    out += '\n' + std::string(static_cast<std::size_t>(depth) * 2, ' ') + (value.is_object() ? '}' : ']');
}

// An existing file keeps its content until the new text is completely written, because only the
// final rename touches it.
std::optional<TemplateError> TemplateWriter::Save(GameObject& root, const std::filesystem::path& file) {
    auto document = Write(root);
    if (!document) return document.error();
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::string text;
        try {
            // Formatting comes before the stream is opened: dump() throws on text that is not
            // valid UTF-8, and at this point nothing on disk has changed.
            text = Format(document.value());
        } catch (const TemplateJson::type_error& e) {
            return TemplateError{file.string() + ": " + e.what()};
        }
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered output can fail as late as the flush, so the stream state is tested after it.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return TemplateError{file.string() + ": cannot write the file"};
        }
    }
    std::error_code ec;
    // The stream has been closed by the end of its block, which matters on Windows, where an open
    // file may refuse to be renamed.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is taken first because remove() reuses and overwrites ec.
        std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        return TemplateError{file.string() + ": cannot replace the file: " + reason};
    }
    return std::nullopt;
}

}  // namespace nf
