/*
 * Drives the bot on the hub through two phases: while the section reports painting, each Act feeds
 * the spray bot, and once the bottom group shows, ChooseOnHub plans a single choice for the visit.
 * That choice rests on the shared run, which holds the coming-soon marks, the daily card counts
 * and the day's progress that the other planners write. Leave must be called between visits, or
 * the next one would make no choice.
 */
#include "app/autoplay/HubPlanner.h"

#include <chrono>

#include "app/autoplay/AutoplayActions.h"
#include "app/autoplay/SectionFields.h"
#include "data/SceneNames.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"

namespace nf {

using json = nlohmann::json;
using SectionFields::Flag;

HubPlanner::HubPlanner(AutoplayActions& actions, AutoplayRun& run) : m_Actions(actions), m_Run(run) {}

void HubPlanner::Leave() {
    m_Spray.reset();
    m_NextPlanned = false;
}

void HubPlanner::Act() {
    const std::optional<json> hub = m_Actions.Section("collection");
    if (!hub) return;
    m_Run.hubSeries = SectionFields::SeriesOf(*hub);
    if (Flag(*hub, "isPaint")) {
        if (!m_Spray) m_Spray.emplace();
        m_Spray->AfterFrame(m_Actions.input(), SectionFields::ToyRect(*hub));
        // Holding the scene time at zero keeps a long paint phase from counting towards it.
        m_Actions.sceneSeconds = 0;
        return;
    }
    if (m_Spray) {
        // The phase is over: the bot lifts the finger, and the finale plays before the group shows.
        m_Spray->AfterFrame(m_Actions.input(), std::nullopt);
        m_Spray.reset();
        ++m_Run.toysPainted;
        if (m_Run.hubSeries == SeriesType::Daily) m_Run.dailyPaintedToday = true;
        Log::Info("Autoplay: toy painted ({} so far)", m_Run.toysPainted);
    }
    // Act is called again while the planned tap is still pending, so m_NextPlanned keeps a second
    // choice from being added.
    if (!Flag(*hub, "bottomGroupShown") || m_NextPlanned) return;
    m_NextPlanned = true;
    ChooseOnHub(*hub);
}

// The order is the priority: stopping, the roulette, the new daily collection, the end of the day,
// a finished series, and only then the random choices.
void HubPlanner::ChooseOnHub(const json& hub) {
    const json badges = hub.value("badges", json::object());
    const bool characterBadge = Flag(badges, "character");
    const bool dailyBadge = Flag(badges, "daily");
    // Once next has said the series is at its end, it never leaves this hub again.
    const bool comingSoonHere = m_Run.comingSoon[AutoplayRun::Index(m_Run.hubSeries)];
    if (comingSoonHere && EverythingPlayed()) {
        Stop("Autoplay: the game is at its coming-soon state in both series; nothing is left to play, the bot stops");
        return;
    }
    m_Actions.PlanPause(m_Actions.Uniform(0.2f, AutoplayActions::kMaxLookSeconds));
    if (characterBadge && m_Actions.CanBuyCharacter()) {
        m_Actions.PlanTap("Characters");  // the roulette, whenever the gems allow
        return;
    }
    // The badge stays while the day's collection is unfinished; its own hub goes on with next.
    if (dailyBadge && m_Run.hubSeries != SeriesType::Daily) {
        OpenBrowser("DailyCollections", AutoplayRun::BrowserIntent::Play);
        return;
    }
    if (DayOver(dailyBadge, comingSoonHere)) {
        MoveClockOn();
        // The hub opens the day's collection when it is shown again.
        if (comingSoonHere) OpenBrowser("DailyCollections", AutoplayRun::BrowserIntent::Look);
        else m_Actions.PlanTap("Next");
        return;
    }
    if (comingSoonHere) {
        // Before the first daily browser visit dailyCards is 0, so the painted count cannot be
        // below it; the test for -1 sends the bot there to have the cards counted.
        if (m_Actions.PaintedCollections(SeriesType::Daily) < m_Run.dailyCards || m_Run.dailyLocked < 0) {
            OpenBrowser("DailyCollections", AutoplayRun::BrowserIntent::Play);
            return;
        }
        Stop("Autoplay: every collection is painted but the daily series never showed its coming-soon state; the "
             "bot stops");
        return;
    }
    // The second draw happens only when the first fails: 12% browse, 10% of the other 88% (8.8%)
    // open Settings, and about 79% tap next.
    if (m_Actions.Chance(kBrowseChance)) {
        OpenBrowser(m_Actions.Chance(0.5f) ? "Collections" : "DailyCollections", AutoplayRun::BrowserIntent::Look);
    } else if (m_Actions.Chance(kHubSettingsChance)) {
        m_Actions.PlanTap(SceneNames::Settings);
    } else {
        m_Actions.PlanTap("Next");
    }
}

void HubPlanner::OpenBrowser(const char* button, AutoplayRun::BrowserIntent intent) {
    m_Run.browserIntent = intent;
    m_Actions.PlanTap(button);
}

bool HubPlanner::DayOver(bool dailyBadge, bool comingSoonHere) const {
    // A dailyLocked of -1 (not visited) or 0 (no card left to unlock) both rule out another day,
    // as does a missing clock.
    if (!m_Actions.clock() || dailyBadge || m_Run.dailyLocked <= 0) return false;
    const bool mainFinished = m_Run.comingSoon[AutoplayRun::Index(SeriesType::Main)];
    if (comingSoonHere) return true;  // nothing else to play today
    // While the main series is unfinished, one locked card is not enough: with dailyLocked at 1
    // the day goes on even after 30 main levels, which saves the last collection until main is
    // done.
    return m_Run.dailyPaintedToday && (mainFinished || m_Run.dayMainLevels >= kMainLevelsPerDay) &&
           (mainFinished || m_Run.dailyLocked >= 2);
}

void HubPlanner::MoveClockOn() {
    // The pointer is used unchecked because DayOver returns true only when there is a clock.
    ManualLocalClock& clock = *m_Actions.clock();
    clock.Advance(std::chrono::hours(24));
    ++m_Run.days;
    m_Run.dayMainLevels = 0;
    m_Run.dailyPaintedToday = false;
    Log::Info("Autoplay: the clock moves on a day, to {}", FormatIsoLocalTime(clock.NowLocal()));
}

// Requiring dailyLocked to be exactly 0 also demands a daily browser visit, without which the
// painted count would be compared with a dailyCards of 0.
bool HubPlanner::EverythingPlayed() const {
    return m_Run.comingSoon[AutoplayRun::Index(SeriesType::Main)] &&
           m_Run.comingSoon[AutoplayRun::Index(SeriesType::Daily)] && m_Run.dailyLocked == 0 &&
           m_Actions.PaintedCollections(SeriesType::Daily) >= m_Run.dailyCards;
}

void HubPlanner::Stop(const std::string& why) {
    Log::Info("{}", why);
    m_Run.stopped = true;
}

}  // namespace nf
