#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/SprayBot.h"

namespace nf {

class AutoplayActions;

// The bot on the hub: sprays the toy with the spray bot while the paint phase runs; once the bottom
// group shows, looks for a moment, then opens the character roulette when its badge shows, the daily
// browser to play when the new-daily badge shows, now and then a browser to look at or Settings, else
// taps next. It also keeps the days: once the day's daily collection is painted and the main series
// has had its share of the day (kMainLevelsPerDay levels), the clock moves on a day, so the next hub
// visit opens the next daily collection; the last one waits for the main series to be finished, so
// the game reaches its coming-soon state in both series, where the bot stops.
class HubPlanner {
public:
    static constexpr float kHubSettingsChance = 0.1f;  // per visit of the hub: open Settings from it
    static constexpr float kBrowseChance = 0.12f;      // per visit of the hub: look at a browser
    static constexpr int kMainLevelsPerDay = 30;       // main levels played on a day before it ends

    HubPlanner(AutoplayActions& actions, AutoplayRun& run);

    void Act();
    // A new hub visit: the spray bot and the planned choice are forgotten.
    void Leave();

private:
    void ChooseOnHub(const nlohmann::json& hub);
    void OpenBrowser(const char* button, AutoplayRun::BrowserIntent intent);
    // The day's daily collection is done and the main series has had its share: time for the next day.
    bool DayOver(bool dailyBadge, bool comingSoonHere) const;
    void MoveClockOn();
    bool EverythingPlayed() const;
    void Stop(const std::string& why);

    AutoplayActions& m_Actions;
    AutoplayRun& m_Run;
    std::optional<SprayBot> m_Spray;  // the hub's paint phase being sprayed
    bool m_NextPlanned = false;
};

}  // namespace nf
