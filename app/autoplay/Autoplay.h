#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "app/autoplay/SprayBot.h"
#include "engine/core/World.h"

namespace nf {

class EngineHost;
class EventSystem;
class Input;
class PlayBot;
class PlayerController;
class ScreenNavigator;

// A player for soak runs and demos. After every frame it looks at the top screen and acts through the
// real input path only: finger 0 injected into Input, taps pressed and released at the centre of the
// UI element the event system would hit, and the system back key.
//
// - Game: plays the level with the drag-steering bot, or with the held finger in easy control. Now and
//   then it taps the mode switch before playing, and now and then it opens Settings mid-level.
// - Settings: closes it, with the back key or the close button.
// - Popup: taps one of its buttons (OK, yes or no), so offers are sometimes taken and sometimes skipped.
// - A full-screen ad: taps its close button once it can be tapped.
// - ShowCollection: sprays the toy with the spray bot while the paint phase runs; once the bottom group
//   shows, looks for a moment and opens the character roulette when the gems pay for it, now and then
//   Settings, else taps next. Once next has shown the coming-soon message, the bot stops there.
// - The reward screens: chests, the roulette (whenever the gems allow), the gift and the bonus through
//   their buttons; an ad taking the screen mid-level makes the level go on with a fresh touch.
// - A screen that cannot be loaded (the navigator logs "Scene not found: ..."), or a screen with no win in
//   kStuckSeconds, makes it start again from "Main", as a relaunch of the app would (a pending paint phase
//   included). Once every main collection is complete, the bot stops.
//
// Every choice comes from its own generator seeded by the host's seed, so a headless run with --seed
// repeats exactly and leaves the game's random source alone.
class Autoplay final : public WorldSystem {
public:
    static constexpr float kModeSwitchChance = 0.35f;  // per level: tap the mode switch first
    static constexpr float kSettingsChance = 0.25f;    // per level: open Settings once while playing
    static constexpr float kHubSettingsChance = 0.1f;  // per visit of the hub: open Settings from it
    static constexpr float kBackKeyChance = 0.5f;      // Settings closes with the back key, else its button
    static constexpr float kStuckSeconds = 90;         // real seconds on one screen without a win
    static constexpr float kMaxSettingsDelaySeconds = 2.5f;  // into the level; levels take a few seconds
    static constexpr float kMaxLookSeconds = 1.5f;     // a pause on a screen added on top before acting
    static constexpr const char* kMissingSceneLog = "Scene not found: ";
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
    // "Autoplay: N levels won, P collections painted, C chests opened, U roulettes, G gifts, B bonuses,
    // K characters, J gems, E error lines, R restarts, F frames (S s of game time, W s)".
    std::string Summary() const;

private:
    using Action = std::function<void()>;

    void ReadLog();
    void OnScreenChanged(const std::string& scene);
    void PlayLevel();
    void BeginLevel(PlayerController& player);
    void CountWin();
    void CloseSettings();
    void AnswerPopup();
    // Plans closing the full-screen ad on show; false when none shows.
    bool CloseFullScreenAd();
    // The chest room, the character screen, the gift and the bonus, through their buttons.
    void PlayRewardScreen(const std::string& scene);
    void UseHub();
    // The gems pay for the next character of the roulette.
    bool CanBuyCharacter() const;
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
    Vector2 m_ScreenSize;
    std::mt19937_64 m_Random;

    std::deque<Action> m_Plan;
    float m_PauseLeft = 0;
    std::optional<Vector2> m_Pressed;  // where a tap's finger is down

    std::string m_Scene;
    float m_SceneSeconds = 0;  // real seconds on the current top screen without a win
    Ref<PlayerController> m_Player;  // the level being played (a new Game screen has a new one)
    std::unique_ptr<PlayBot> m_Bot;
    std::optional<SprayBot> m_Spray;  // the hub's paint phase being sprayed
    bool m_HubNextPlanned = false;
    bool m_ComingSoonSeen = false;  // the hub's next showed the coming-soon message
    bool m_BotEasy = false;
    bool m_ModeChecked = false;
    std::optional<float> m_SettingsAt;  // seconds into the level at which Settings opens
    bool m_Won = false;

    uint64_t m_NextLogLine = 0;
    bool m_MissingSceneSeen = false;
    bool m_Stopped = false;  // nothing left to play
    int m_LevelsWon = 0;
    int m_Restarts = 0;
    int m_ToysPainted = 0;
    int m_ChestsOpened = 0;
    int m_Roulettes = 0;
    int m_Gifts = 0;
    int m_Bonuses = 0;
    int m_Errors = 0;
    std::string m_FirstError;
    std::chrono::steady_clock::time_point m_Started = std::chrono::steady_clock::now();
    int m_MissingScenes = 0;
};

}  // namespace nf
