/*
 * Turns the edges found under the stage into a graph that can be walked in both directions. Awake
 * builds it through InitGraph, which fills m_Edges and the waypoints' own lists; PlayerController
 * reads both to steer and to count the win.
 */
#include "gameplay/Stage.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/Edge.h"
#include "gameplay/Waypoint.h"

namespace nf {

NF_REGISTER_COMPONENT(Stage)

void Stage::Fields(FieldVisitor& v) {
    v.Field("WayPointBegin", WayPointBegin);
    v.Field("WayPoint", WayPoint);
    v.Field("Player", Player);
    v.Field("Ground", Ground);
    v.Field("CutObject", CutObject);
    v.Field("cube", cube);
    v.Field("m_Edges", m_Edges);
    v.Field("edgeParent", edgeParent);
    v.Field("edgePrefab", edgePrefab, "Template");
}

void Stage::Awake() { InitGraph(); }

void Stage::InitGraph() {
    // Runs once per placed stage: the waypoints' lists are appended to, not emptied, so a second
    // run would enter each neighbour twice.
    m_Edges.clear();
    for (Edge* e : gameObject().GetComponentsInChildren<Edge>()) {
        Waypoint* a = e->start.Get();
        Waypoint* b = e->end.Get();
        if (!a || !b) {
            Log::Error("Stage {}: edge {} has no {} waypoint; it is left out of the graph",
                       gameObject().name, e->transform().PathFrom(&transform()), a ? "end" : "start");
            continue;
        }
        if (a == b) {
            Log::Error("Stage {}: edge {} joins {} to itself; it is left out of the graph",
                       gameObject().name, e->transform().PathFrom(&transform()), a->gameObject().name);
            continue;
        }
        m_Edges.emplace_back(e);
        // adj and edge grow together, so the same index names a neighbour and the edge leading to
        // it.
        a->adj.emplace_back(b);
        a->edge.emplace_back(e);
        b->adj.emplace_back(a);
        b->edge.emplace_back(e);
    }
    // Also true for an empty list, so a stage without usable edges is logged too.
    if (std::none_of(m_Edges.begin(), m_Edges.end(), [](const Ref<Edge>& e) { return e->isEdgeWin; }))
        Log::Error("Stage {}: no edge to cut; the level cannot be won", gameObject().name);
}

}  // namespace nf
