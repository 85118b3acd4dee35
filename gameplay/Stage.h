#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace nf {

class Edge;
class GameObject;
class Transform;

// The root of a stage template: the board, the waypoints and their edges, the cut object and the
// references the level needs. The waypoint graph is built when the stage is placed (Awake).
class Stage final : public Component {
    NF_COMPONENT(Stage)
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;

    // Collects the edges of active objects in hierarchy order into m_Edges and links both ends of each
    // into their waypoints' adj/edge lists. An edge missing an end or joining a waypoint to itself is
    // logged and left out. A stage that breaks a rule of StageGraphRules (an edge to cut out of reach,
    // a start with no edge, two waypoints of one name, an empty cut mesh, nothing to cut) is refused:
    // each broken rule is logged naming the stage's file, and playable() is false.
    void InitGraph();
    bool playable() const { return m_Problems.empty(); }
    const std::vector<std::string>& problems() const { return m_Problems; }

    Ref<Transform> WayPointBegin;
    Ref<GameObject> WayPoint;
    Ref<GameObject> Player;
    Ref<GameObject> Ground;
    Ref<GameObject> CutObject;
    Ref<GameObject> cube;
    std::vector<Ref<Edge>> m_Edges;
    // Authoring references; nothing reads them at run time.
    Ref<Transform> edgeParent;
    AssetPath edgePrefab;

private:
    std::vector<std::string> m_Problems;  // the rules the placed stage breaks
};

}  // namespace nf
