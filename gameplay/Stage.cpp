/*
 * Builds the waypoint graph of a stage when it wakes, then checks it. InitGraph walks the edges
 * below the stage, keeps those that join two different waypoints and links them into both ends.
 * StageGraphRules then judges the result, and its list of problems decides playable(). Log
 * messages name the stage by the text SourceOf returns.
 */
#include "gameplay/Stage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "data/CollectionProgress.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelPieces.h"
#include "gameplay/StageGraphRules.h"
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

namespace {

// The file of a stage a level is placing ("Series_Main/Collection_1/Stage 3.json"); otherwise, as for a
// stage placed on its own, its object's name.
std::string SourceOf(const Stage& stage) {
    const GameController* level = GameController::instance.Get();
    // The path is used only when the live level is in this stage's world and has a collection. It
    // is built from m_PartId, so that must be set before the stage wakes for the log to name the
    // right file.
    if (!level || &level->world() != &stage.world() || !level->collectionProgress()) return stage.gameObject().name;
    const CollectionProgress& progress = *level->collectionProgress();
    return LevelPieces::StagePath(progress.series_type, progress.collection_id, level->m_PartId) + ".json";
}

}  // namespace

void Stage::InitGraph() {
    m_Edges.clear();
    const std::string source = SourceOf(*this);
    for (Edge* e : gameObject().GetComponentsInChildren<Edge>()) {
        Waypoint* a = e->start.Get();
        Waypoint* b = e->end.Get();
        // When both ends are missing, the message names the start.
        if (!a || !b) {
            Log::Error("Stage {}: edge {} has no {} waypoint; it is left out of the graph", source,
                       e->transform().PathFrom(&transform()), a ? "end" : "start");
            continue;
        }
        if (a == b) {
            Log::Error("Stage {}: edge {} joins {} to itself; it is left out of the graph", source,
                       e->transform().PathFrom(&transform()), a->gameObject().name);
            continue;
        }
        m_Edges.emplace_back(e);
        // Both lists grow together, so adj[i] is always reached over edge[i]. For an edge from A
        // to B, A gains B and B gains A, each with the same edge, which makes it passable both
        // ways.
        a->adj.emplace_back(b);
        a->edge.emplace_back(e);
        b->adj.emplace_back(a);
        b->edge.emplace_back(e);
    }
    // The check reads the finished graph, so it has to follow the loop. A broken rule is logged
    // and kept, not thrown, and the stage stays placed.
    m_Problems = StageGraphRules::Check(*this);
    for (const std::string& problem : m_Problems) Log::Error("Stage {}: {}; the level cannot be won", source, problem);
}

}  // namespace nf
