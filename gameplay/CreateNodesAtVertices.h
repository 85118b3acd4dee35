#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nf {

class GameObject;
class Waypoint;

// Authoring aid for stage templates, driven by the waypoint tool (nf-waypoints): finds the distinct
// corners of the mesh on its object (or a descendant) in world space, corners nearer than
// `minDistance` to one already kept counting as that one, so waypoints can be placed on them; and puts
// waypoints into the order they are picked in. Does nothing by itself at run time.
class CreateNodesAtVertices final : public Component {
    NF_COMPONENT(CreateNodesAtVertices)
public:
    void Fields(FieldVisitor& v) override;

    // Recomputes on every read (PrepareNodesPos).
    const std::vector<Vector3>& Vertices();
    void SetVertices(std::vector<Vector3> corners) { vertices = std::move(corners); }

    // rawVertices: every vertex of the first mesh found, in mesh order, in world space (through the
    // first child's transform when scaleByChildTransform); vertices: the kept corners. A missing or
    // empty mesh leaves both empty and says so in the log.
    void PrepareNodesPos();
    void StartPickNode();
    void EndPickNode();
    // Moves the picked waypoint to sibling position currentNodeId, then advances it. The caller checks
    // isPickingNode.
    void OnNodeClick(Waypoint& node);

    // An editor setting (the guide line through rawVertices); nf-waypoints prints it with --guide.
    bool showGizmo = false;
    float minDistance = 0.04f;
    AssetPath waypointPrefab;
    Ref<GameObject> newWaypointParent;
    bool scaleByChildTransform = true;
    std::vector<Vector3> rawVertices;
    std::vector<Vector3> vertices;
    int currentNodeId = 0;
    bool isPickingNode = false;
};

}  // namespace nf
