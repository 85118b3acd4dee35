#include "gameplay/LevelStateSection.h"

#include <string>

#include "data/CollectionProgress.h"
#include "engine/backend/null/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {

namespace {

nlohmann::json Point(const Vector3& world, const Camera* camera) {
    nlohmann::json point = {{"world", {DriverState::Number(world.x), DriverState::Number(world.z)}}};
    if (camera) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        point["screen"] = {DriverState::Number(screen.x), DriverState::Number(screen.y)};
    }
    return point;
}

std::string PathIn(const Stage& stage, const Component* c) {
    return c ? c->transform().PathFrom(&stage.transform()) : std::string();
}

}  // namespace

void LevelStateSection::Register() {
    if (DriverState::HasProvider(kName)) return;
    DriverState::RegisterProvider(kName, []() -> std::optional<nlohmann::json> {
        const GameController* level = GameController::instance.Get();
        if (!level) return std::nullopt;
        return Describe(*level);
    });
}

nlohmann::json LevelStateSection::Describe(const GameController& level) {
    nlohmann::json state = {{"stage_id", level.m_StageId}, {"part_id", level.m_PartId}};
    if (const auto& progress = level.collectionProgress()) {
        state["series"] = std::string(SeriesTypeName(progress->series_type));
        state["collection_id"] = progress->collection_id;
    }
    if (level.textLevel) state["level_text"] = level.textLevel->text;

    const Camera* camera = Camera::main();
    if (const PlayerController* player = PlayerController::instance.Get()) {
        state["process"] = player->process;
        state["edges_done"] = player->NumEdgeDone;
        state["won"] = player->isWin;
        state["playing"] = player->isPlay;
        state["easy_control"] = player->isEasyControl;
        state["firing"] = player->isLaserFiring;
        if (player->RayObject) state["head"] = Point(player->RayObject->transform().position(), camera);
        if (level.stage && player->currentWaypoint)
            state["current_waypoint"] = PathIn(*level.stage, player->currentWaypoint.Get());
    }

    const Stage* stage = level.stage.Get();
    if (!stage) return state;
    nlohmann::json waypoints = nlohmann::json::array();
    for (const Waypoint* w : stage->gameObject().GetComponentsInChildren<Waypoint>()) {
        nlohmann::json point = Point(w->transform().position(), camera);
        point["name"] = PathIn(*stage, w);
        waypoints.push_back(std::move(point));
    }
    nlohmann::json edges = nlohmann::json::array();
    int toCut = 0;
    for (const Ref<Edge>& e : stage->m_Edges) {
        if (!e) continue;
        toCut += e->isEdgeWin ? 1 : 0;
        edges.push_back({{"name", PathIn(*stage, e.Get())},
                         {"start", PathIn(*stage, e->start.Get())},
                         {"end", PathIn(*stage, e->end.Get())},
                         {"cut", e->isEdgeWin},
                         {"done", e->isEdgeDone},
                         {"passes", e->passCount}});
    }
    state["edges_to_cut"] = toCut;
    state["waypoints"] = std::move(waypoints);
    state["edges"] = std::move(edges);
    return state;
}

}  // namespace nf
