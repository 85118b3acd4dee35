#include "tools/content/validator/StagePlaythrough.h"

#include <memory>

#include "data/CollectionProgress.h"
#include "data/Const.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/backend/null/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Screen.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/Key.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "tools/content/validator/DragSteeringBot.h"
#include "tools/content/validator/HoldFingerBot.h"

namespace nf::content {

namespace {

constexpr int kLoadFrames = 120;
constexpr float kFrameSeconds = 1.0f / 60.0f;  // the host's fixed frame

float TotalEdgeLength(const Stage& stage) {
    float total = 0;
    for (const Ref<Edge>& e : stage.m_Edges)
        if (e && e->start && e->end) total += glm::distance(e->start->transform().position(), e->end->transform().position());
    return total;
}

int CutEdgeCount(const Stage& stage) {
    int count = 0;
    for (const Ref<Edge>& e : stage.m_Edges) count += e && e->isEdgeWin ? 1 : 0;
    return count;
}

// A fresh player for the stage: no keys held or taken, every daily collection open.
void PrepareProgress(SeriesType series, int collectionId, StagePlaythrough::Mode mode) {
    UserData& user = User::data();
    user.keys = 0;
    user.obtained_keys.clear();
    user.available_daily_collection = Const::NUM_TOTAL_STAGE[static_cast<int>(SeriesType::Daily)];
    SessionManager::PlayingSeries = series;
    SessionManager::PlayingCollection = collectionId;
    Preferences::Instance().SetInt(Const::TOGGLE_MODE, mode == StagePlaythrough::Mode::Easy ? 1 : 0);
}

bool Ready(const GameController* level) {
    return level && level->stage && level->LoadShield && !level->LoadShield->activeSelf() && PlayerController::instance;
}

}  // namespace

StagePlaythrough::Result StagePlaythrough::Play(EngineHost& host, SeriesType series, int collectionId, int part, Mode mode,
                                                const Inspect& inspect) {
    Result result;
    PrepareProgress(series, collectionId, mode);
    auto progress = std::make_shared<CollectionProgress>(collectionId, series);
    for (int p = 1; p < part; ++p) progress->AddCollectionPart(p);

    host.input().Reset();
    host.navigator().Load(GameController::GAME_SCENE_NAME, progress);
    GameController* level = nullptr;
    for (int i = 0; i < kLoadFrames && !Ready(level); ++i) {
        host.Frame();
        level = GameController::instance.Get();
    }
    if (!Ready(level)) {
        result.problems.push_back("the Game screen did not place the stage and lift its load shield");
        return result;
    }
    if (level->m_PartId != part) {
        result.problems.push_back("the Game screen played part " + std::to_string(level->m_PartId));
        return result;
    }
    if (inspect) inspect(*level, result.problems);

    const Stage& stage = *level->stage;
    const bool hadKey = !stage.gameObject().GetComponentsInChildren<Key>().empty();
    PlayerController& player = *PlayerController::instance;
    const float seconds = TotalEdgeLength(stage) / std::max(player.speed, 0.01f);
    const float factor = mode == Mode::Drag ? kDragLengthFactor : kEasyLengthFactor;
    result.frameBound = kFixedFrames + static_cast<int>(seconds * factor / kFrameSeconds);

    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    std::unique_ptr<PlayBot> bot;
    if (mode == Mode::Drag) bot = std::make_unique<DragSteeringBot>(screen);
    else bot = std::make_unique<HoldFingerBot>(screen);
    bot->AfterFrame(host.input(), player);
    while (result.frames < result.frameBound && PlayerController::instance && !PlayerController::instance->isWin) {
        host.Frame();
        ++result.frames;
        if (PlayerController::instance) bot->AfterFrame(host.input(), *PlayerController::instance);
    }
    const PlayerController* after = PlayerController::instance.Get();
    result.won = after && after->isWin;
    if (!result.won) {
        result.problems.push_back(std::string("not won in ") + ModeName(mode) + " within " + std::to_string(result.frameBound) +
                                  " frames (" + std::to_string(after ? after->NumEdgeDone : 0) + " of " +
                                  std::to_string(CutEdgeCount(stage)) + " edges cut)");
        return result;
    }
    if (after->process != 100) result.problems.push_back("the win reported " + std::to_string(after->process) + " percent");
    if (hadKey && level->stage && !level->stage->gameObject().GetComponentsInChildren<Key>().empty())
        result.problems.push_back(std::string("the key was not picked up in ") + ModeName(mode));
    return result;
}

}  // namespace nf::content
