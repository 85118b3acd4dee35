#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/SprayBot.h"
#include "data/SeriesType.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace nf {

class DriverState;
class EngineHost;
class EventSystem;
class Input;
class ManualLocalClock;
class PlayBot;
class ScreenNavigator;

// A player for soak runs and demos. After every frame it reads the screens as the automation driver
// shows them (the screen stack, the UI elements by name with their texts, the state sections "game",
// "collection", "browser", "rewards" and "user") and acts through the real input path only: finger 0
// injected into Input, taps pressed and released at the centre of the element the event system would
// hit, drags, the system back key, and the device's clock.
//
// - Game: plays the level with the drag-steering bot, or with the held finger in easy control. Now and
//   then it taps the mode switch before playing, and now and then it opens Settings mid-level.
// - Settings: closes it, with the back key or the close button.
// - Popup: taps one of its buttons (OK, yes or no), so offers are sometimes taken and sometimes skipped;
//   a popup saying the next levels are coming soon marks the hub's series as played to its end.
// - A full-screen ad: watches a rewarded video to its end, closes an interstitial once it can.
// - ShowCollection: sprays the toy with the spray bot while the paint phase runs; once the bottom group
//   shows, looks for a moment, then opens the character roulette when its badge shows, the daily
//   browser to play when the new-daily badge shows, now and then a browser to look at or Settings,
//   else taps next.
// - Collection: plays the first open unfinished card (dragging the grid until it shows), or looks
//   around: drags the grid, opens the detail screen of a finished toy, goes back.
// - CollectionDetail: watches the finale, now and then taps the toy to replay it, goes back.
// - The reward screens: chests, the roulette (whenever the gems allow), the gift and the bonus through
//   their buttons.
// - The days: once the day's daily collection is painted and the main series has had its share of the
//   day (kMainLevelsPerDay levels), the clock moves on a day, so the next hub visit opens the next
//   daily collection. The last one waits for the main series to be finished, so the game reaches its
//   coming-soon state in both series.
// - A screen that cannot be loaded (the navigator logs "Scene not found: ..."), or a screen with no win in
//   kStuckSeconds, makes it start again from "Main", as a relaunch of the app would.
// Once next has shown the coming-soon message in both series and every collection is painted, the bot
// stops (finished()).
//
// Every choice comes from its own generator seeded by the host's seed, so a headless run with --seed
// repeats exactly and leaves the game's random source alone.
class Autoplay final : public WorldSystem {
public:
    static constexpr float kModeSwitchChance = 0.35f;  // per level: tap the mode switch first
    static constexpr float kSettingsChance = 0.25f;    // per level: open Settings once while playing
    static constexpr float kHubSettingsChance = 0.1f;  // per visit of the hub: open Settings from it
    static constexpr float kBrowseChance = 0.12f;      // per visit of the hub: look at a browser
    static constexpr float kDetailChance = 0.7f;       // in a browser: open a finished toy in view
    static constexpr float kReplayChance = 0.4f;       // on the detail screen: replay the finale
    static constexpr int kMaxBrowserDrags = 2;         // drags of the grid while looking around
    static constexpr int kMaxBrowserActions = 12;      // then the bot goes back in any case
    static constexpr float kBackKeyChance = 0.5f;      // a screen closes with the back key, else its button
    static constexpr float kStuckSeconds = 90;         // real seconds on one screen without a win
    static constexpr float kMaxSettingsDelaySeconds = 2.5f;  // into the level; levels take a few seconds
    static constexpr float kMaxLookSeconds = 1.5f;     // a pause on a screen before acting
    static constexpr float kBonusLandingSeconds = 2.5f;  // the daily bonus's gems land on the hub
    static constexpr int kMainLevelsPerDay = 30;       // main levels played on a day before it ends
    static constexpr const char* kMissingSceneLog = "Scene not found: ";
    static constexpr const char* kComingSoonText = "popup.comingSoon";
    static constexpr const char* kRewardedClose = "RewardedClose";
    static constexpr const char* kInterstitialClose = "InterstitialClose";
    static constexpr float kWatchVideoSeconds = 5.5f;    // a rewarded video, watched to its end
    static constexpr float kInterstitialSeconds = 2.5f;  // until an interstitial's close button works

    explicit Autoplay(EngineHost& host);
    ~Autoplay() override;

    // Acts in FramePhase::Navigation, after the navigator has placed or closed screens.
    void Step(FramePhase phase) override;

    int levelsWon() const { return m_LevelsWon; }
    int restarts() const { return m_Restarts; }
    int toysPainted() const { return m_ToysPainted; }
    int chestsOpened() const { return m_ChestsOpened; }
    int errorsLogged() const { return m_Errors; }
    int missingScenes() const { return m_MissingScenes; }
    // The text of the first error line logged while playing; empty without one.
    const std::string& firstError() const { return m_FirstError; }
    // Nothing is left to play.
    bool finished() const { return m_Stopped; }
    // "Autoplay: N levels won (L daily), P collections painted, Q daily collections completed, C chests
    // opened, U roulettes, G gifts, B bonuses, K characters, J gems, V browser visits (M main, D daily),
    // T detail screens, Y days, coming soon: main, daily; E error lines, R restarts, F frames (S s of game
    // time, W s)". Characters, gems and completed daily collections are those of the stored progress;
    // "coming soon:" lists the series whose end the game has shown, or "none".
    std::string Summary() const;

private:
    using Action = std::function<void()>;
    enum class BrowserIntent { Look, Play };

    void ReadLog();
    void OnScreenChanged(const std::string& scene);
    void OnStackChanged(const std::vector<std::string>& stack);
    std::optional<nlohmann::json> Section(const char* name) const;
    // The stored progress document as the "user" section shows it (null without one).
    nlohmann::json StoredProgress() const;

    void PlayLevel();
    void BeginLevel();
    void CountWin(const nlohmann::json& level);
    void CloseSettings();
    void AnswerPopup();
    // Plans closing the full-screen ad on show; false when none shows.
    bool CloseFullScreenAd();
    // A full-screen ad shows, its close button working or not yet.
    bool FullScreenAdShowing();
    // The chest room, the character screen, the gift and the bonus, through their buttons.
    void PlayRewardScreen(const std::string& scene);
    void UseHub();
    void ChooseOnHub(const nlohmann::json& hub);
    void OpenBrowser(const char* button, BrowserIntent intent);
    void UseBrowser();
    void UseDetail();
    // The screen's back: the back key or its back button.
    void PlanBack();
    // A finger drag up (the grid scrolls on down) or down the middle of the screen, then a pause.
    void PlanDrag(bool up);
    // The gems pay for the next character of the roulette.
    bool CanBuyCharacter() const;
    // The day's daily collection is done and the main series has had its share: time for the next day.
    bool DayOver(bool dailyBadge, bool comingSoonHere) const;
    void MoveClockOn();
    // Collections of the series painted in the stored progress.
    int PaintedCollections(SeriesType series) const;
    bool EverythingPlayed() const;
    void Stop(const std::string& why);
    void Restart();

    // Plans run one action per frame, so a lift, a press and its release reach separate polls.
    void Plan(std::initializer_list<Action> actions);
    void PlanTap(const std::string& element);
    void Press(const std::string& element);
    // Counts a tap that opens a chest, spins the roulette, opens the gift or takes the bonus.
    void CountRewardTap(const std::string& element);
    void Release();
    void BackKey();
    void LiftFinger();
    void PlanPause(float seconds);

    bool Chance(float probability);
    float Uniform(float min, float max);

    World& m_World;
    Input& m_Input;
    EventSystem& m_Events;
    ScreenNavigator& m_Navigator;
    DriverState& m_Sections;
    ManualLocalClock* m_Clock;  // null when the system clock runs: the days are real days then
    Vector2 m_ScreenSize;
    std::mt19937_64 m_Random;

    std::deque<Action> m_Plan;
    float m_PauseLeft = 0;
    std::optional<Vector2> m_Pressed;  // where a tap's finger is down

    std::string m_Scene;
    std::vector<std::string> m_Stack;
    float m_SceneSeconds = 0;  // real seconds on the current top screen without a win
    int m_ScreenActions = 0;   // actions decided on the current top screen
    std::unique_ptr<PlayBot> m_Bot;
    std::optional<SprayBot> m_Spray;  // the hub's paint phase being sprayed
    bool m_HubNextPlanned = false;
    SeriesType m_HubSeries = SeriesType::Main;  // the series the hub last showed
    std::array<bool, 3> m_ComingSoon{};         // by SeriesType: next showed the coming-soon message
    bool m_NewLevel = false;  // a Game screen was loaded and its level not yet begun
    bool m_BotEasy = false;
    bool m_ModeChecked = false;
    std::optional<float> m_SettingsAt;  // seconds into the level at which Settings opens
    bool m_Won = false;

    BrowserIntent m_BrowserIntent = BrowserIntent::Look;
    int m_BrowserDrags = 0;        // the grid drags still to make while looking around
    bool m_DetailSeen = false;     // the detail screen was opened from this browser visit
    int m_DailyCards = 0;          // the daily browser's cards, as last seen
    int m_DailyLocked = -1;        // of them locked, as last seen (-1 before a visit)
    int m_DayMainLevels = 0;       // main levels won since the day began
    bool m_DailyPaintedToday = false;

    uint64_t m_NextLogLine = 0;
    bool m_MissingSceneSeen = false;
    bool m_Stopped = false;  // nothing left to play
    int m_LevelsWon = 0;
    int m_DailyLevelsWon = 0;
    int m_Restarts = 0;
    int m_ToysPainted = 0;
    int m_ChestsOpened = 0;
    int m_Roulettes = 0;
    int m_Gifts = 0;
    int m_Bonuses = 0;
    std::array<int, 3> m_BrowserVisits{};  // by SeriesType
    int m_DetailVisits = 0;
    int m_Days = 1;  // the days played on, the first included
    int m_Errors = 0;
    std::string m_FirstError;
    std::chrono::steady_clock::time_point m_Started = std::chrono::steady_clock::now();
    int m_MissingScenes = 0;
};

}  // namespace nf
