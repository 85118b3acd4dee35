/*
 * Plays one part of a collection on the Game screen with a bot at the controls and reports whether
 * it was won. Start sets the player's progress, loads the screen, works out a frame bound and
 * picks the bot; Step advances one frame and lets the bot react; Finish turns the end state and
 * the logged errors into a Result. Play chains the three, with Finish called even when Start
 * fails. The level and the player are reached through their global instances.
 */
#include "tools/content/validator/StagePlaythrough.h"

#include "app/autoplay/DragSteeringBot.h"
#include "app/autoplay/HoldFingerBot.h"
#include "app/autoplay/LevelReading.h"
#include "data/CollectionProgress.h"
#include "data/Const.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/host/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Screen.h"
#include "gameplay/ControlModePreference.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/Key.h"
#include "gameplay/LevelStateSection.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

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

// Asked before and after the run: a Key still found under the stage at the end counts as not
// picked up.
bool HasKey(const GameController& level) {
    return level.stage && !level.stage->gameObject().GetComponentsInChildren<Key>().empty();
}

// A fresh player for the stage: no keys held or taken, every daily collection open.
void PrepareProgress(SeriesType series, int collectionId, StagePlaythrough::Mode mode) {
    UserData& user = User::data();
    user.keys = 0;
    user.obtained_keys.clear();
    user.available_daily_collection = Const::NUM_TOTAL_STAGE[static_cast<int>(SeriesType::Daily)];
    SessionManager::PlayingSeries = series;
    SessionManager::PlayingCollection = collectionId;
    ControlModePreference::SetEasyControl(mode == StagePlaythrough::Mode::Easy);
}

// The level as the bots read it, from its driver section.
LevelReading Reading(const GameController& level) { return LevelReading::FromSection(LevelStateSection::Describe(level)); }

// All of these must hold at once, because Start goes on to use the stage and the player without
// further tests.
bool Ready(const GameController* level) {
    return level && level->stage && level->LoadShield && !level->LoadShield->activeSelf() && PlayerController::instance;
}

}  // namespace

StagePlaythrough::StagePlaythrough(EngineHost& host, std::function<void()> frame) : m_Host(host), m_Frame(std::move(frame)) {}

StagePlaythrough::~StagePlaythrough() = default;

bool StagePlaythrough::Start(SeriesType series, int collectionId, int part, Mode mode, const Inspect& inspect) {
    m_Mode = mode;
    m_Result = {};
    // Taken before anything loads, so that errors logged while the screen opens count too.
    m_FirstLogLine = Log::NextIndex();
    PrepareProgress(series, collectionId, mode);
    auto progress = std::make_shared<CollectionProgress>(collectionId, series);
    // The parts before this one are marked done so that the screen opens on it: for part 3, parts
    // 1 and 2. The check of m_PartId below confirms it.
    for (int p = 1; p < part; ++p) progress->AddCollectionPart(p);

    m_Host.input().Reset();
    m_Host.navigator().Load(GameController::GAME_SCENE_NAME, progress);
    GameController* level = nullptr;
    // level starts null, so at least one frame runs, and an instance left from an earlier run is
    // not taken before the new screen had a frame.
    for (int i = 0; i < kLoadFrames && !Ready(level); ++i) {
        m_Frame();
        level = GameController::instance.Get();
    }
    if (!Ready(level)) {
        m_Result.problems.push_back("the Game screen did not place the stage and lift its load shield");
        return false;
    }
    if (level->m_PartId != part) {
        m_Result.problems.push_back("the Game screen played part " + std::to_string(level->m_PartId));
        return false;
    }
    if (inspect) inspect(*level, m_Result.problems);

    m_HadKey = HasKey(*level);
    const PlayerController& player = *PlayerController::instance;
    // The time to cover all edges at the player's speed sets the bound: 30 units at speed 3 are 10
    // s, so 600 frames times the mode's factor, plus the fixed frames. The lower limit on speed
    // avoids a division by zero.
    const float seconds = TotalEdgeLength(*level->stage) / std::max(player.speed, 0.01f);
    const float factor = mode == Mode::Drag ? kDragLengthFactor : kEasyLengthFactor;
    m_Result.frameBound = kFixedFrames + static_cast<int>(seconds * factor / kFrameSeconds);

    const Screen& size = Screen::Of(m_Host.world());
    const Vector2 screen(static_cast<float>(size.width()), static_cast<float>(size.height()));
    if (mode == Mode::Drag) m_Bot = std::make_unique<DragSteeringBot>(screen);
    else m_Bot = std::make_unique<HoldFingerBot>(screen);
    // The bot sees the level once before the first Step, so its input is in place for that frame.
    m_Bot->AfterFrame(m_Host.input(), Reading(*level));
    m_Started = true;
    return true;
}

bool StagePlaythrough::Step() {
    // Checked before the frame, so a win or a used up bound ends the run without another frame
    // being counted.
    if (!m_Started || !PlayerController::instance || PlayerController::instance->isWin ||
        m_Result.frames >= m_Result.frameBound)
        return false;
    m_Frame();
    ++m_Result.frames;
    const GameController* level = GameController::instance.Get();
    if (level && PlayerController::instance) m_Bot->AfterFrame(m_Host.input(), Reading(*level));
    return true;
}

StagePlaythrough::Result StagePlaythrough::Finish() {
    // Read first, so that a failed start reports its logged errors as well.
    for (const LogLine& line : Log::LinesSince(m_FirstLogLine))
        if (line.level == LogLevel::Error) m_Result.problems.push_back("logged the error \"" + line.text + "\"");
    if (!m_Started) return m_Result;
    const PlayerController* player = PlayerController::instance.Get();
    const GameController* level = GameController::instance.Get();
    m_Result.won = player && player->isWin;
    if (!m_Result.won) {
        m_Result.problems.push_back(std::string("not won in ") + ModeName(m_Mode) + " within " +
                                    std::to_string(m_Result.frameBound) + " frames (" +
                                    std::to_string(player ? player->NumEdgeDone : 0) + " of " +
                                    std::to_string(level && level->stage ? CutEdgeCount(*level->stage) : 0) + " edges cut)");
        return m_Result;
    }
    // A win also has to show 100 percent and, where the stage had a key, leave none behind; these
    // add problems but keep won set.
    if (player->process != 100) m_Result.problems.push_back("the win reported " + std::to_string(player->process) + " percent");
    if (m_HadKey && level && HasKey(*level))
        m_Result.problems.push_back(std::string("the key was not picked up in ") + ModeName(m_Mode));
    return m_Result;
}

StagePlaythrough::Result StagePlaythrough::Play(EngineHost& host, SeriesType series, int collectionId, int part, Mode mode,
                                                const Inspect& inspect) {
    StagePlaythrough play(host, [&host] { host.Frame(); });
    if (play.Start(series, collectionId, part, mode, inspect))
        while (play.Step()) {
        }
    return play.Finish();
}

}  // namespace nf::content
