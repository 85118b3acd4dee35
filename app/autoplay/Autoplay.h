#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayActions.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/BrowserPlanner.h"
#include "app/autoplay/HubPlanner.h"
#include "app/autoplay/LevelPlanner.h"
#include "app/autoplay/OverlayPlanner.h"
#include "app/autoplay/RewardScreenPlanner.h"
#include "engine/core/World.h"

namespace nf {

class EngineHost;
class ScreenNavigator;

// A player for soak runs and demos. After every frame it reads the screens as the automation driver
// shows them (the screen stack, the UI elements by name with their texts, the state sections "game",
// "collection", "browser", "rewards" and "user") and acts through the real input path only: finger 0
// injected into Input, taps pressed and released at the centre of the element the event system would
// hit, drags, the system back key, and the device's clock. One planner per screen decides what to do
// there (LevelPlanner, HubPlanner, BrowserPlanner, OverlayPlanner, RewardScreenPlanner), all on one
// run state (AutoplayRun) and one plan of actions (AutoplayActions).
//
// A screen that cannot be loaded (the navigator logs "Scene not found: ..."), or a screen with no win in
// kStuckSeconds, makes it start again from "Main", as a relaunch of the app would. Once next has shown
// the coming-soon message in both series and every collection is painted, the bot stops (finished()).
//
// Every choice comes from its own generator seeded by the host's seed, so a headless run with --seed
// repeats exactly and leaves the game's random source alone.
class Autoplay final : public WorldSystem {
public:
    static constexpr float kStuckSeconds = 90;           // real seconds on one screen without a win
    static constexpr float kBonusLandingSeconds = 2.5f;  // the daily bonus's gems land on the hub
    static constexpr const char* kMissingSceneLog = "Scene not found: ";

    explicit Autoplay(EngineHost& host);
    ~Autoplay() override;

    // Acts in FramePhase::Navigation, after the navigator has placed or closed screens.
    void Step(FramePhase phase) override;

    int levelsWon() const { return m_Run.levelsWon; }
    int restarts() const { return m_Run.restarts; }
    int toysPainted() const { return m_Run.toysPainted; }
    int chestsOpened() const { return m_Run.chestsOpened; }
    int errorsLogged() const { return m_Run.errors; }
    int missingScenes() const { return m_Run.missingScenes; }
    // The text of the first error line logged while playing; empty without one.
    const std::string& firstError() const { return m_Run.firstError; }
    // Nothing is left to play.
    bool finished() const { return m_Run.stopped; }
    // "Autoplay: N levels won (L daily), P collections painted, Q daily collections completed, C chests
    // opened, U roulettes, G gifts, B bonuses, K characters, J gems, V browser visits (M main, D daily),
    // T detail screens, Y days, coming soon: main, daily; E error lines, R restarts, F frames (S s of game
    // time, W s)". Characters, gems and completed daily collections are those of the stored progress;
    // "coming soon:" lists the series whose end the game has shown, or "none".
    std::string Summary() const;

private:
    void ReadLog();
    void OnScreenChanged(const std::string& scene);
    void ActOn(const std::string& scene);
    void Restart();

    World& m_World;
    ScreenNavigator& m_Navigator;
    AutoplayRun m_Run;
    AutoplayActions m_Actions;
    LevelPlanner m_Level;
    HubPlanner m_Hub;
    BrowserPlanner m_Browser;
    OverlayPlanner m_Overlay;
    RewardScreenPlanner m_RewardScreens;

    std::vector<std::string> m_Stack;
    uint64_t m_NextLogLine = 0;
    bool m_MissingSceneSeen = false;
    std::chrono::steady_clock::time_point m_Started = std::chrono::steady_clock::now();
};

}  // namespace nf
