/*
 * Chooses the bot's next step in the collection browser and on the detail screen. Enter sets up a
 * browser visit; the two Act methods then read the driver's "browser" section and plan pauses,
 * taps and drags through AutoplayActions. The intent comes from the shared run, where HubPlanner
 * puts it, and the daily card counts go back there for HubPlanner's decisions on days and
 * stopping.
 */
#include "app/autoplay/BrowserPlanner.h"

#include <optional>
#include <vector>

#include "app/autoplay/AutoplayActions.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/SectionFields.h"
#include "data/SceneNames.h"

namespace nf {

namespace {

using json = nlohmann::json;
using SectionFields::Flag;

constexpr const char* kCompleted = "toy.completed";

}  // namespace

BrowserPlanner::BrowserPlanner(AutoplayActions& actions, AutoplayRun& run) : m_Actions(actions), m_Run(run) {}

void BrowserPlanner::Enter(const std::string& scene, const std::string& left) {
    if (scene == SceneNames::CollectionDetail) ++m_Run.detailVisits;
    // Coming back from the detail screen continues the same visit, so the drags left and
    // m_DetailSeen must survive it.
    if (scene == SceneNames::Collection && left != SceneNames::CollectionDetail) {
        m_DetailSeen = false;
        // The cast drops the fraction: a draw of 1.4 gives 1 drag, and the + 1 brings
        // kMaxBrowserDrags itself within reach.
        m_BrowserDrags = static_cast<int>(m_Actions.Uniform(0, kMaxBrowserDrags + 1));
        if (const std::optional<json> browser = m_Actions.Section("browser"))
            ++m_Run.browserVisits[AutoplayRun::Index(SectionFields::SeriesOf(*browser))];
    }
}

void BrowserPlanner::ActOnBrowser() {
    const std::optional<json> browser = m_Actions.Section("browser");
    if (!browser || browser->value("screen", std::string()) != SceneNames::Collection) return;
    const json cards = browser->value("cards", json::array());
    if (SectionFields::SeriesOf(*browser) == SeriesType::Daily) {
        m_Run.dailyCards = static_cast<int>(cards.size());
        // Counting restarts from 0, which also replaces the -1 that HubPlanner reads as no visit
        // yet.
        m_Run.dailyLocked = 0;
        for (const json& card : cards) m_Run.dailyLocked += Flag(card, "locked") ? 1 : 0;
    }
    if (++m_Actions.screenActions > kMaxBrowserActions) {
        m_Actions.PlanBack();
        return;
    }
    m_Actions.PlanPause(m_Actions.Uniform(0.2f, AutoplayActions::kMaxLookSeconds));
    if (m_Run.browserIntent == AutoplayRun::BrowserIntent::Play) {
        // The first open card whose toy is not finished: its next part, or its paint phase.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const json& card = cards[i];
            if (Flag(card, "locked") || card.value("progressTextId", std::string()) == kCompleted) continue;
            if (Flag(card, "inView")) {
                m_Actions.PlanTap(card.value("button", std::string()));
                return;
            }
            // Further down the grid when a card before it shows, else further up.
            bool below = false;
            // With cards 0 to 3 in view and card 6 wanted, an earlier card shows and the flag is
            // true; with 8 to 11 in view it stays false.
            for (std::size_t j = 0; j < i; ++j) below = below || Flag(cards[j], "inView");
            m_Actions.PlanDrag(below);
            return;
        }
        m_Actions.PlanBack();
        return;
    }
    if (m_BrowserDrags > 0) {
        --m_BrowserDrags;
        m_Actions.PlanDrag(m_Actions.Chance(0.6f));
        return;
    }
    std::vector<std::string> finished;
    for (const json& card : cards)
        if (Flag(card, "inView") && card.value("progressTextId", std::string()) == kCompleted)
            finished.push_back(card.value("button", std::string()));
    // m_DetailSeen limits a visit to one detail screen, and Pick is reached only with at least one
    // finished toy in view.
    if (!m_DetailSeen && !finished.empty() && m_Actions.Chance(kDetailChance)) {
        m_DetailSeen = true;
        m_Actions.PlanTap(finished[m_Actions.Pick(finished.size())]);
        return;
    }
    m_Actions.PlanBack();
}

void BrowserPlanner::ActOnDetail() {
    const std::optional<json> detail = m_Actions.Section("browser");
    if (!detail || detail->value("screen", std::string()) != SceneNames::CollectionDetail) return;
    ++m_Actions.screenActions;
    if (m_Actions.screenActions == 1) {
        m_Actions.PlanPause(m_Actions.Uniform(1.0f, 3.0f));  // the finale plays
        return;
    }
    // Only the second action can replay. If it does, the third goes back; if not, this same call
    // does.
    if (m_Actions.screenActions == 2 && Flag(*detail, "canReplay") && m_Actions.Chance(kReplayChance)) {
        m_Actions.PlanTap("TapReplay");
        m_Actions.PlanPause(m_Actions.Uniform(1.0f, 3.0f));
        return;
    }
    m_Actions.PlanBack();
}

}  // namespace nf
