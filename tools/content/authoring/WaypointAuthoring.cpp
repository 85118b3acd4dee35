/*
 * Places a mesh or a stage template in the world for the length of one call, runs
 * CreateNodesAtVertices on it and returns the result as plain data. FindCorners stops once it has
 * the two corner lists. AddWaypoints works on two views of the same stage, a raw JSON document to
 * edit and a placed tree that supplies positions and child order, and carries the tree's new
 * children over into the document. The edited document is handed back to the caller and is not
 * saved here. Both methods report failure as an empty optional with the reason in error.
 */
#include "tools/content/authoring/WaypointAuthoring.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "gameplay/CreateNodesAtVertices.h"
#include "gameplay/Waypoint.h"

namespace nf::content {

namespace {

// A placed object tree that is destroyed with the scope.
struct Placed {
    World& world;
    // Stays null when loading fails before anything is placed, and the destructor then has nothing
    // to remove.
    GameObject* root = nullptr;
    ~Placed() {
        if (root) world.DestroyImmediate(root);
    }
};

// The placed stage (or a holder of the mesh) and the object whose mesh is read.
GameObject* PlaceSource(World& world, const WaypointAuthoring::Source& source, Placed& placed, std::string& error) {
    // A mesh name takes precedence: when it is set, the stage and object names are not read.
    if (!source.mesh.empty()) {
        const std::shared_ptr<Mesh> mesh = Resources::LoadQuiet<Mesh>(source.mesh, &error);
        if (!mesh) {
            error = source.mesh + ": " + error;
            return nullptr;
        }
        placed.root = world.CreateGameObject("Mesh");
        GameObject* shape = world.CreateGameObject("Shape", &placed.root->transform());
        shape->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        // With throughChild the holder is returned, so that the shape is its first child;
        // otherwise the object that carries the MeshFilter is used directly.
        return source.throughChild ? placed.root : shape;
    }
    const std::shared_ptr<Template> stage = Resources::LoadQuiet<Template>(source.stage, &error);
    if (!stage) {
        error = source.stage + ": " + error;
        return nullptr;
    }
    // The root is recorded before the object is looked up, so a failed lookup still removes the
    // placed stage.
    placed.root = Instantiate(*stage, nullptr, world);
    Transform* object = source.object.empty() ? &placed.root->transform() : placed.root->transform().Find(source.object);
    if (!object) {
        error = stage->path() + ": no object \"" + source.object + "\"";
        return nullptr;
    }
    return &object->gameObject();
}

// The node at a name path below `node` in a template document, or null.
TemplateJson* FindNode(TemplateJson& node, const std::string& path) {
    TemplateJson* at = &node;
    std::size_t start = 0;
    // Takes one name per pass: for "A/B" the first pass looks for "A" and moves start to 2, the
    // second looks for "B" and moves start to the end. An empty path skips the loop and yields the
    // node itself.
    while (start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        TemplateJson* next = nullptr;
        if (at->contains("children") && (*at)["children"].is_array())
            for (TemplateJson& child : (*at)["children"])
                if (child.is_object() && child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

}  // namespace

std::optional<WaypointAuthoring::Corners> WaypointAuthoring::FindCorners(const Source& source, std::string& error) {
    Placed placed{m_World};
    GameObject* holder = PlaceSource(m_World, source, placed, error);
    if (!holder) return std::nullopt;
    auto* tool = holder->AddComponent<CreateNodesAtVertices>();
    tool->minDistance = source.minDistance;
    tool->scaleByChildTransform = source.throughChild;
    // Braced initialisers run left to right, so rawVertices is read after Vertices has run. The
    // result holds its own vectors and outlives the tool, which goes when placed leaves scope.
    Corners result{tool->Vertices(), tool->rawVertices};
    if (result.corners.empty()) {
        error = (source.mesh.empty() ? source.stage + ": \"" + source.object + "\"" : source.mesh) +
                ": the mesh has no vertices";
        return std::nullopt;
    }
    return result;
}

std::optional<TemplateJson> WaypointAuthoring::AddWaypoints(const Source& source, const NewWaypoints& added,
                                                            std::string& error) {
    if (source.stage.empty()) {
        error = "waypoints are written into a stage template: name one";
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> file = Resources::Resolve(source.stage, {".json"}, &error);
    if (!file) {
        error = source.stage + ": " + error;
        return std::nullopt;
    }
    std::ifstream in(*file);
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so ends in the error below.
    TemplateJson document = TemplateJson::parse(in, nullptr, false);
    if (!document.is_object()) {
        error = file->generic_string() + ": not a template document";
        return std::nullopt;
    }
    const std::shared_ptr<Template> prefab = Resources::LoadQuiet<Template>(added.prefab, &error);
    if (!prefab) {
        error = added.prefab + ": " + error;
        return std::nullopt;
    }

    Placed placed{m_World};
    GameObject* holder = PlaceSource(m_World, source, placed, error);
    if (!holder) return std::nullopt;
    Transform* parent = added.parent.empty() ? &placed.root->transform() : placed.root->transform().Find(added.parent);
    TemplateJson* parentNode = FindNode(document, added.parent);
    // Both views of the parent are needed: the transform holds the new nodes while they are
    // picked, and the JSON node receives them at the end.
    if (!parent || !parentNode) {
        error = file->generic_string() + ": no parent object \"" + added.parent + "\"";
        return std::nullopt;
    }
    auto* tool = holder->AddComponent<CreateNodesAtVertices>();
    tool->minDistance = source.minDistance;
    tool->scaleByChildTransform = source.throughChild;
    tool->waypointPrefab = AssetPath{added.prefab};
    tool->newWaypointParent = Ref<GameObject>(&parent->gameObject());
    const std::vector<Vector3> corners = tool->Vertices();
    if (corners.empty()) {
        error = file->generic_string() + ": \"" + source.object + "\": the mesh has no vertices";
        return std::nullopt;
    }
    std::set<int> picked;
    // The range is tested before the insert. With eight corners the order 0, 3, 3 fails at the
    // second 3, and an 8 fails as out of range. An empty order is accepted.
    for (int index : added.order)
        if (index < 0 || index >= static_cast<int>(corners.size()) || !picked.insert(index).second) {
            error = "--order: corner " + std::to_string(index) + " is out of range 0.." +
                    std::to_string(corners.size() - 1) + " or picked twice";
            return std::nullopt;
        }

    std::vector<Waypoint*> created;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::string name = "V" + std::to_string(i);
        // Names link the placed children to the document's nodes further down, so a name already
        // in use would be taken for the old node. A second run on the same parent therefore fails
        // here.
        if (parent->Find(name)) {
            error = file->generic_string() + ": \"" + added.parent + "\" already has a child \"" + name + "\"";
            return std::nullopt;
        }
        GameObject* node = Instantiate(*prefab, parent, m_World);
        node->name = name;
        node->transform().SetPosition(corners[i]);
        Waypoint* waypoint = node->GetComponent<Waypoint>();
        if (!waypoint) {
            error = prefab->path() + ": the waypoint template has no Waypoint";
            return std::nullopt;
        }
        created.push_back(waypoint);
    }
    // Picking is replayed as clicks only after all nodes exist, because the order may name a high
    // corner first.
    tool->StartPickNode();
    for (int index : added.order) tool->OnNodeClick(*created[static_cast<std::size_t>(index)]);
    tool->EndPickNode();

    // The parent's children in their new order: template nodes as they were, new waypoints as instances.
    TemplateJson children = TemplateJson::array();
    const TemplateJson old = parentNode->value("children", TemplateJson::array());
    for (const Transform* child : parent->children()) {
        const std::string& name = child->gameObject().name;
        const auto existing = std::find_if(old.begin(), old.end(), [&](const TemplateJson& n) { return n.value("name", "") == name; });
        if (existing != old.end()) {
            // The old node is copied whole from the document, not rebuilt from the placed object,
            // so its other fields survive.
            children.push_back(*existing);
            continue;
        }
        const Vector3 p = child->localPosition();
        // Widening to double before rounding to four decimals keeps float noise out of the file:
        // 0.1f widens to about 0.1000000015 and is written as 0.1.
        const auto rounded = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
        children.push_back({{"template", added.prefab},
                            {"name", name},
                            {"transform", {{"position", {rounded(p.x), rounded(p.y), rounded(p.z)}}}}});
    }
    (*parentNode)["children"] = std::move(children);
    // The parse serves only as a test that the edited document still loads; the JSON itself is
    // what is returned.
    const auto check = Template::Parse(document, file->generic_string());
    if (!check) {
        error = check.error().message;
        return std::nullopt;
    }
    return document;
}

}  // namespace nf::content
