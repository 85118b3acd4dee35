/*
 * Plays the game unattended by looking at the top screen and handing it to the planner for that
 * screen. Each step first reads new log lines, then lets the queued plan run; only with an empty
 * plan does it look at ads, the screen stack and the time limit, and choose again. The planners
 * share one action queue, so a plan runs out before a planner is asked for more. Counters gathered
 * on the way feed the summary line.
 */
#include "app/autoplay/Autoplay.h"

#include <fmt/format.h>

#include "data/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/host/EngineHost.h"
#include "engine/navigation/ScreenNavigator.h"

namespace nf {

// The declaration order in the class matters: the run state is built before the actions that refer
// to it, and both before the planners that are handed them.
Autoplay::Autoplay(EngineHost& host)
    : m_World(host.world()),
      m_Navigator(host.navigator()),
      m_Actions(host, m_Run),
      m_Level(m_Actions, m_Run),
      m_Hub(m_Actions, m_Run),
      m_Browser(m_Actions, m_Run),
      m_Overlay(m_Actions, m_Run),
      m_RewardScreens(m_Actions),
      m_NextLogLine(host.firstLogIndex()) {}

Autoplay::~Autoplay() = default;

std::string Autoplay::Summary() const {
    const nlohmann::json user = m_Actions.StoredProgress();
    // Without a stored progress object, characters and gems read as 0; the check is needed because
    // a JSON lookup with a default throws on anything but an object.
    const std::size_t characters = user.is_object() ? user.value("unlocked_characters", nlohmann::json::array()).size() : 0;
    const int gems = user.is_object() ? user.value("gems", 0) : 0;
    std::string comingSoon;
    for (SeriesType series : {SeriesType::Main, SeriesType::Daily})
        if (m_Run.comingSoon[AutoplayRun::Index(series)])
            comingSoon += (comingSoon.empty() ? "" : ", ") + std::string(series == SeriesType::Main ? "main" : "daily");
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Started).count();
    const auto& visits = m_Run.browserVisits;
    const int mainVisits = visits[AutoplayRun::Index(SeriesType::Main)];
    const int dailyVisits = visits[AutoplayRun::Index(SeriesType::Daily)];
    return fmt::format("Autoplay: {} levels won ({} daily), {} collections painted, {} daily collections completed, {} "
                       "chests opened, {} roulettes, {} gifts, {} bonuses, {} characters, {} gems, {} browser visits ({} "
                       "main, {} daily), {} detail screens, {} days, coming soon: {}; {} error lines, {} restarts, {} "
                       "frames ({:.1f} s of game time, {:.1f} s)",
                       m_Run.levelsWon, m_Run.dailyLevelsWon, m_Run.toysPainted,
                       m_Actions.PaintedCollections(SeriesType::Daily), m_Run.chestsOpened, m_Run.roulettes,
                       m_Run.gifts, m_Run.bonuses, characters, gems, mainVisits + dailyVisits, mainVisits, dailyVisits,
                       m_Run.detailVisits, m_Run.days, comingSoon.empty() ? "none" : comingSoon, m_Run.errors,
                       m_Run.restarts, m_World.time().frameCount, static_cast<double>(m_World.time().time),
                       wallSeconds);
}

void Autoplay::Step(FramePhase phase) {
    if (phase != FramePhase::Navigation || m_Run.stopped) return;
    ReadLog();
    const float seconds = m_World.time().unscaledDeltaTime;
    m_Actions.sceneSeconds += seconds;
    if (m_Actions.RunPlan(seconds)) return;
    // A missing scene found while a plan is running stays flagged until the plan has drained, and
    // only then restarts the run.
    if (m_MissingSceneSeen) {
        m_MissingSceneSeen = false;
        Restart();
        return;
    }
    // A full-screen ad over every screen comes first; a level goes on after it with a fresh touch.
    if (m_Overlay.CloseFullScreenAd()) {
        m_Level.DropFinger();
        return;
    }
    if (m_Navigator.busy() || m_Navigator.isLoadingShown()) return;
    const std::vector<std::string> stack = m_Navigator.stack();
    // Compared as a whole, so the level planner also hears of a change beneath an unchanged top
    // screen.
    if (stack != m_Stack) {
        m_Level.OnStackChanged(m_Stack, stack);
        m_Stack = stack;
    }
    const std::string scene = stack.empty() ? std::string() : stack.back();
    if (scene != m_Actions.scene) OnScreenChanged(scene);
    // An interstitial covers the screen for a while before its close button works; the level goes on
    // under it (its touches land on the ad), the other screens wait.
    if (scene != SceneNames::Game && m_Overlay.FullScreenAdShowing()) return;
    // Real time counts on through plans and loading, but the limit is tested only here, with
    // nothing planned and the navigator idle.
    if (m_Actions.sceneSeconds > kStuckSeconds) {
        Log::Warning("Autoplay: no win on \"{}\" in {} s; starting again", scene, static_cast<int>(kStuckSeconds));
        Restart();
        return;
    }
    ActOn(scene);
}

// A name not listed goes to the reward screens' planner, including the empty one that an empty
// stack gives.
void Autoplay::ActOn(const std::string& scene) {
    if (scene == SceneNames::Game) m_Level.Act();
    else if (scene == SceneNames::Settings) m_Overlay.CloseSettings();
    else if (scene == SceneNames::Popup) m_Overlay.AnswerPopup();
    else if (scene == SceneNames::ShowCollection) m_Hub.Act();
    else if (scene == SceneNames::Collection) m_Browser.ActOnBrowser();
    else if (scene == SceneNames::CollectionDetail) m_Browser.ActOnDetail();
    else m_RewardScreens.Act(scene);
}

void Autoplay::ReadLog() {
    for (const LogLine& line : Log::LinesSince(m_NextLogLine)) {
        m_NextLogLine = line.index + 1;
        if (line.level != LogLevel::Error) continue;
        // The count before the increment is compared, so only the first error's text is kept.
        if (m_Run.errors++ == 0) m_Run.firstError = line.text;
        if (line.text.starts_with(kMissingSceneLog)) {
            ++m_Run.missingScenes;
            m_MissingSceneSeen = true;
        }
    }
}

void Autoplay::OnScreenChanged(const std::string& scene) {
    // Kept before the overwrite below, because the bonus pause and the browser planner need the
    // screen being left.
    const std::string left = m_Actions.scene;
    m_Actions.scene = scene;
    m_Actions.sceneSeconds = 0;
    m_Actions.screenActions = 0;
    // The finger was lifted before a screen went on top; a level goes on with a fresh touch.
    m_Level.DropFinger();
    m_Hub.Leave();
    if (scene == SceneNames::ShowCollection && left == SceneNames::Bonus) m_Actions.PlanPause(kBonusLandingSeconds);
    m_Browser.Enter(scene, left);
}

void Autoplay::Restart() {
    ++m_Run.restarts;
    m_Actions.ClearPlan();
    m_Level.DropFinger();
    // With no name remembered, the next named top screen counts as a change even if it is the same
    // one, which resets the per-screen state.
    m_Actions.scene.clear();
    m_Actions.sceneSeconds = 0;
    m_Actions.LiftFinger();
    Log::Info("Autoplay: starting again from \"Main\"");
    m_Navigator.Load(SceneNames::Main);
}

}  // namespace nf
