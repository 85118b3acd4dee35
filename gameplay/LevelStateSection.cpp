/*
 * Describes the running level as JSON for the automation driver. Register installs a provider once
 * per world, and at each request the provider finds the current GameController and passes it to
 * Describe. Describe reads the level, the player controller and the placed stage without changing
 * them. Waypoints and edges are written as indices into two lists, so the answer holds the graph
 * without pointers.
 */
#include "gameplay/LevelStateSection.h"

#include <string>

#include "data/CollectionProgress.h"
#include "engine/host/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelPieces.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {

namespace {

nlohmann::json ScreenPoint(const Vector3& world, const Camera* camera) {
    // Without a camera the point is JSON null, so the key is still present in the answer.
    if (!camera) return nullptr;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {DriverState::Number(screen.x), DriverState::Number(screen.y)};
}

}  // namespace

void LevelStateSection::Register(World& world) {
    DriverState& sections = DriverState::Of(world);
    // A second registration for the same world is skipped, so each new level may call this freely.
    if (sections.HasProvider(kName)) return;
    sections.RegisterProvider(kName, []() -> std::optional<nlohmann::json> {
        // The level is looked up at each request rather than captured, so the provider stays valid
        // after a level is gone and then yields no section.
        const GameController* level = GameController::instance.Get();
        if (!level) return std::nullopt;
        return Describe(*level);
    });
}

nlohmann::json LevelStateSection::Describe(const GameController& level) {
    nlohmann::json state = {{"m_StageId", level.m_StageId}, {"m_PartId", level.m_PartId}};
    const auto& progress = level.collectionProgress();
    if (progress) {
        state["series"] = std::string(SeriesTypeName(progress->series_type));
        state["collection_id"] = progress->collection_id;
    }
    // The path uses m_PartId, the part being played, and not the obtained count, which moves on
    // once the part is recorded.
    const Stage* stage = level.stage.Get();
    // The placed stage's resource path; null when no collection tells which one it is.
    if (stage)
        state["stage"] = progress ? nlohmann::json(LevelPieces::StagePath(progress->series_type,
                                                                             progress->collection_id, level.m_PartId))
                                  : nlohmann::json(nullptr);
    // A stage the level refused: the rules it breaks, so that a driver sees why it cannot be won.
    if (stage && !stage->playable()) state["stageProblems"] = stage->problems();
    if (level.textLevel) state["textLevel"] = level.textLevel->text;
    // The load shield covers the board until the level is ready to play.
    state["loading"] = level.LoadShield && level.LoadShield->activeSelf();

    const Camera* camera = Camera::main(level.world());
    const PlayerController* player = PlayerController::instance.Get();
    // Without a player controller these keys are absent, not null, and so is currentWaypoint
    // further down.
    if (player) {
        state["process"] = player->process;
        state["NumEdgeDone"] = player->NumEdgeDone;
        state["isWin"] = player->isWin;
        state["isPlay"] = player->isPlay;
        state["isEasyControl"] = player->isEasyControl;
        state["isLaserFiring"] = player->isLaserFiring;
        if (player->RayObject) {
            const Vector3 head = player->RayObject->transform().position();
            state["laser"] = ScreenPoint(head, camera);
            state["laserWorld"] = {DriverState::Number(head.x), DriverState::Number(head.y), DriverState::Number(head.z)};
        }
    }

    // Without a stage the answer ends here and has no graph keys.
    if (!stage) return state;
    // Waypoints in hierarchy order under the stage's WayPoint object; edges refer to them by index.
    std::vector<const Waypoint*> order;
    // The true argument takes in inactive waypoints too, so an index does not shift when one is
    // switched off.
    if (stage->WayPoint)
        for (const Waypoint* w : stage->WayPoint->GetComponentsInChildren<Waypoint>(true)) order.push_back(w);
    // A waypoint's index is its place in the order list. One outside the stage's WayPoint object,
    // or a null one, gives null.
    auto indexOf = [&order](const Waypoint* w) -> nlohmann::json {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == w) return static_cast<int>(i);
        return nullptr;
    };
    auto edgeIndexOf = [stage](const Edge* e) -> nlohmann::json {
        // The test on e matters because an emptied entry of m_Edges also holds null: without it a
        // missing edge would match that entry and get its index.
        for (std::size_t i = 0; i < stage->m_Edges.size(); ++i)
            if (e && stage->m_Edges[i].Get() == e) return static_cast<int>(i);
        return nullptr;
    };
    nlohmann::json waypoints = nlohmann::json::array();
    for (const Waypoint* w : order) {
        const Vector3 p = w->transform().position();
        nlohmann::json links = nlohmann::json::array();
        // adj and edge run in parallel, so [2, 5] means waypoint 2 is reached over edge 5. Where
        // edge is shorter than adj, the neighbour is still listed, with null for its edge.
        for (std::size_t i = 0; i < w->adj.size(); ++i)
            links.push_back({indexOf(w->adj[i].Get()), edgeIndexOf(i < w->edge.size() ? w->edge[i].Get() : nullptr)});
        waypoints.push_back({{"world", {DriverState::Number(p.x), DriverState::Number(p.y), DriverState::Number(p.z)}},
                             {"screen", ScreenPoint(p, camera)},
                             {"adj", std::move(links)}});
    }
    nlohmann::json edges = nlohmann::json::array();
    for (const Ref<Edge>& e : stage->m_Edges) {
        if (!e) {
            edges.push_back(nullptr);  // kept, so indices follow m_Edges
            continue;
        }
        edges.push_back({{"start", indexOf(e->start.Get())},
                         {"end", indexOf(e->end.Get())},
                         {"isEdgeWin", e->isEdgeWin},
                         {"isEdgeDone", e->isEdgeDone},
                         {"passCount", e->passCount}});
    }
    // This is null while the player has no current waypoint.
    if (player) state["currentWaypoint"] = indexOf(player->currentWaypoint.Get());
    state["waypoints"] = std::move(waypoints);
    state["edges"] = std::move(edges);
    return state;
}

}  // namespace nf
