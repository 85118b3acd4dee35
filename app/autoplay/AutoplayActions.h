#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayRun.h"
#include "engine/core/Math.h"

namespace nf {

class DriverState;
class EngineHost;
class EventSystem;
class Input;
class ManualLocalClock;

// What the bot's planners share on every screen: what they read (the driver's state sections and the
// UI elements on screen), the plan of actions they queue, one per frame, through the real input path
// (finger 0, the back key), the bot's own random choices, and the screen being played.
class AutoplayActions {
public:
    using Action = std::function<void()>;
    using json = nlohmann::json;

    static constexpr float kMaxLookSeconds = 1.5f;  // a pause on a screen before acting
    static constexpr float kBackKeyChance = 0.5f;   // a screen closes with the back key, else its button

    AutoplayActions(EngineHost& host, AutoplayRun& run);

    // Runs the pause or the next planned action; false when there is nothing planned.
    bool RunPlan(float seconds);
    void ClearPlan();

    std::optional<json> Section(const char* name) const;
    // The stored progress document as the "user" section shows it (null without one).
    json StoredProgress() const;
    // Collections of the series painted in the stored progress.
    int PaintedCollections(SeriesType series) const;
    // The gems pay for the next character of the roulette.
    bool CanBuyCharacter() const;
    EventSystem& events() { return m_Events; }
    Input& input() { return m_Input; }
    ManualLocalClock* clock() { return m_Clock; }
    const Vector2& screenSize() const { return m_ScreenSize; }

    // Plans run one action per frame, so a lift, a press and its release reach separate polls.
    void Plan(std::initializer_list<Action> actions);
    void PlanTap(const std::string& element);
    void PlanPause(float seconds);
    // The screen's back: the back key or its back button.
    void PlanBack();
    // A finger drag up (the grid scrolls on down) or down the middle of the screen, then a pause.
    void PlanDrag(bool up);
    void BackKey();
    void LiftFinger();

    bool Chance(float probability);
    float Uniform(float min, float max);
    // An index below `count` (at least 1).
    std::size_t Pick(std::size_t count) { return static_cast<std::size_t>(m_Random() % count); }

    // The top screen, and the real seconds and actions on it (without a win, for the seconds).
    std::string scene;
    float sceneSeconds = 0;
    int screenActions = 0;

private:
    void Press(const std::string& element);
    void Release();
    // Counts a tap that opens a chest, spins the roulette, opens the gift or takes the bonus.
    void CountRewardTap(const std::string& element);

    AutoplayRun& m_Run;
    Input& m_Input;
    EventSystem& m_Events;
    DriverState& m_Sections;
    ManualLocalClock* m_Clock;  // null when the system clock runs: the days are real days then
    Vector2 m_ScreenSize;
    std::mt19937_64 m_Random;

    std::deque<Action> m_Plan;
    float m_PauseLeft = 0;
    std::optional<Vector2> m_Pressed;  // where a tap's finger is down
};

}  // namespace nf
