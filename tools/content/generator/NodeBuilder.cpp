/*
 * Builds template nodes as JSON and replaces handles with paths once the whole tree is known.
 * Every builder gets an id at construction, and Ref wraps that id in a marker that can sit in any
 * field. Child copies the node's JSON with its ids and markers, so a node must be complete before
 * it is added. json() works on a copy: it first collects the path of each id, then swaps the
 * markers for paths, which allows references to nodes that come later in the tree.
 */
#include "tools/content/generator/NodeBuilder.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/content/generator/JsonNumbers.h"

namespace nf::content {

namespace {

// Members that exist only while a tree is being built.
constexpr const char* kNodeId = "$node";
constexpr const char* kRefTo = "$ref";

// Ids are unique across all builders in the process, so trees built apart can be joined without a
// clash.
std::int64_t NextNodeId() {
    static std::atomic<std::int64_t> next{1};
    return next++;
}

struct NodePaths {
    std::map<std::int64_t, std::string> byId;
    std::map<std::string, std::int64_t> firstAtPath;  // the node a path finds
    std::set<std::int64_t> placedTwice;                 // one builder added at two places: no one path
};

// Records the path of every node below (and including) `node`, and drops the node ids.
void CollectPaths(TemplateJson& node, const std::string& path, NodePaths& paths) {
    if (auto id = node.find(kNodeId); id != node.end()) {
        // emplace keeps the first path; a second arrival of the same id means the builder was
        // added twice.
        if (!paths.byId.emplace(id->get<std::int64_t>(), path).second) paths.placedTwice.insert(id->get<std::int64_t>());
        // Parents come before children and siblings go in order, so the earliest node keeps a path
        // that several share.
        paths.firstAtPath.emplace(path, id->get<std::int64_t>());
        node.erase(kNodeId);
    }
    if (auto children = node.find("children"); children != node.end())
        for (TemplateJson& child : *children) {
            const std::string name = child.value("name", std::string());
            // Below an empty path a child gets its bare name, so "Icon" with a child "Glow" gives
            // "Icon/Glow" with no leading slash.
            CollectPaths(child, path.empty() ? name : path + "/" + name, paths);
        }
}

void ResolveRefs(TemplateJson& value, const NodePaths& paths, const std::string& document) {
    // A marker is an object with this one member; anything else is searched further down.
    if (value.is_object() && value.size() == 1 && value.contains(kRefTo)) {
        const std::int64_t id = value[kRefTo].get<std::int64_t>();
        auto found = paths.byId.find(id);
        if (found == paths.byId.end())
            throw std::logic_error(document + ": a reference points at a node outside the document");
        if (paths.placedTwice.contains(id))
            throw std::logic_error(document + ": a reference points at \"" + found->second +
                                   "\", a node placed at more than one place");
        // Of two siblings named "Icon", only the first can be referred to; a handle to the second
        // ends here. The lookup cannot miss, since each collected path was entered in both maps.
        if (paths.firstAtPath.at(found->second) != id)
            throw std::logic_error(document + ": the reference to \"" + found->second +
                                   "\" would find an earlier node of the same name");
        value = found->second;
        return;
    }
    // Covers arrays as well as objects, so handles inside lists are resolved too.
    if (value.is_structured())
        for (TemplateJson& member : value) ResolveRefs(member, paths, document);
}

}  // namespace

NodeBuilder::NodeBuilder(const std::string& name) {
    m_Json["name"] = name;
    m_Json[kNodeId] = NextNodeId();
}

TemplateJson NodeBuilder::Ref() const { return {{kRefTo, m_Json.at(kNodeId)}}; }

TemplateJson NodeBuilder::json() const {
    // The builder keeps its ids and markers, so it can still be extended, added to a parent or
    // taken again.
    TemplateJson document = m_Json;
    NodePaths paths;
    CollectPaths(document, "", paths);
    ResolveRefs(document, paths, document.value("name", std::string()));
    return document;
}

NodeBuilder NodeBuilder::Place(const std::string& templatePath, const std::string& name) {
    NodeBuilder node(name);
    // Copied out before the members are replaced and put back afterwards, so Ref works on placed
    // templates too.
    const TemplateJson id = node.m_Json[kNodeId];
    node.m_Json = TemplateJson::object();
    node.m_Json["template"] = templatePath;
    node.m_Json["name"] = name;
    node.m_Json[kNodeId] = id;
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
    // Created on first use: a node that never sets a position, rotation or scale has no transform
    // in the document.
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
    // A component without fields is written with its type alone.
    if (!fields.empty()) component["fields"] = std::move(fields);
    // Each call appends, so adding the same type twice gives two components.
    m_Json["components"].push_back(std::move(component));
    return *this;
}

NodeBuilder& NodeBuilder::Child(const NodeBuilder& child) {
    // A snapshot: later changes to the child's builder do not reach this tree.
    m_Json["children"].push_back(child.m_Json);
    return *this;
}

}  // namespace nf::content
