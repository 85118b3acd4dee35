/*
 * Turns a mesh's vertices into a short list of distinct world positions and reorders waypoints by
 * click. PrepareNodesPos rebuilds both lists from scratch, and Vertices runs it on each call, so
 * corners given to SetVertices last only until the next such read. Picking is a separate path:
 * StartPickNode resets the counter that OnNodeClick uses and advances.
 */
#include "gameplay/CreateNodesAtVertices.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "gameplay/Waypoint.h"

namespace nf {

NF_REGISTER_COMPONENT(CreateNodesAtVertices)

void CreateNodesAtVertices::Fields(FieldVisitor& v) {
    v.Field("showGizmo", showGizmo);
    v.Field("minDistance", minDistance);
    v.Field("waypointPrefab", waypointPrefab, "Template");
    v.Field("newWaypointParent", newWaypointParent);
    v.Field("scaleByChildTransform", scaleByChildTransform);
    v.Field("rawVertices", rawVertices);
    v.Field("vertices", vertices);
    v.Field("currentNodeId", currentNodeId);
}

const std::vector<Vector3>& CreateNodesAtVertices::Vertices() {
    PrepareNodesPos();
    return vertices;
}

void CreateNodesAtVertices::PrepareNodesPos() {
    Log::Info("preparing node");
    rawVertices.clear();
    vertices.clear();
    const MeshFilter* filter = gameObject().GetComponentInChildren<MeshFilter>(true);
    const std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->vertices().empty()) {
        Log::Warning("CreateNodesAtVertices: {} has no mesh with vertices", gameObject().name);
        return;
    }
    const Transform* space = &transform();
    if (scaleByChildTransform) {
        if (transform().childCount() > 0) {
            space = transform().GetChild(0);
        } else {
            Log::Warning("CreateNodesAtVertices: {} has no child to take positions through; using its own transform",
                         gameObject().name);
        }
    }
    for (const Vector3& local : mesh->vertices()) rawVertices.push_back(space->TransformPoint(local));

    // The first vertex seeds the kept list; the empty-mesh return above makes index 0 valid.
    vertices.push_back(rawVertices[0]);
    for (const Vector3& raw : rawVertices) {
        bool isNew = true;
        // Compares with kept corners only, so a dropped vertex does not hide its neighbours: at
        // minDistance 0.04, points at x = 0, 0.03 and 0.06 keep 0 and 0.06.
        for (const Vector3& kept : vertices) {
            const float distance = glm::distance(kept, raw);
            if (distance < minDistance) {
                Log::Info("{:f}", distance);
                isNew = false;
                break;
            }
        }
        Log::Info("{}", isNew);
        if (isNew) vertices.push_back(raw);
    }
}

void CreateNodesAtVertices::StartPickNode() {
    isPickingNode = true;
    currentNodeId = 0;
}

void CreateNodesAtVertices::EndPickNode() { isPickingNode = false; }

void CreateNodesAtVertices::OnNodeClick(Waypoint& node) {
    Log::Info("picked {}", node.gameObject().name);
    // The first pick after StartPickNode goes to sibling index 0, the next to 1, so click order
    // becomes child order.
    node.transform().SetSiblingIndex(currentNodeId);
    ++currentNodeId;
}

}  // namespace nf
