/*
 * Gets the bot past whatever covers a screen: Settings, popups and full-screen ads. Each answer is
 * planned as a pause followed by a tap or the back key. AnswerPopup also records the coming-soon
 * message in the shared run, which is how HubPlanner learns that a series has ended.
 */
#include "app/autoplay/OverlayPlanner.h"

#include <string>
#include <vector>

#include "app/autoplay/AutoplayActions.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace nf {

OverlayPlanner::OverlayPlanner(AutoplayActions& actions, AutoplayRun& run) : m_Actions(actions), m_Run(run) {}

void OverlayPlanner::CloseSettings() {
    m_Actions.PlanPause(m_Actions.Uniform(0.2f, AutoplayActions::kMaxLookSeconds));
    // The key press is wrapped in a lambda so that it becomes a planned step behind the pause.
    if (m_Actions.Chance(AutoplayActions::kBackKeyChance)) m_Actions.Plan({[this] { m_Actions.BackKey(); }});
    else m_Actions.PlanTap("CloseButton");
}

void OverlayPlanner::AnswerPopup() {
    EventSystem& events = m_Actions.events();
    // The popup does not say which series it is about, so the mark goes to the one the hub last
    // showed.
    bool& comingSoonHere = m_Run.comingSoon[AutoplayRun::Index(m_Run.hubSeries)];
    for (const UiElementInfo& element : events.VisibleElements())
        if (element.name == "Message" && element.textId == kComingSoonText && !comingSoonHere) {
            comingSoonHere = true;
            Log::Info("Autoplay: the {} series is at its coming-soon state",
                      m_Run.hubSeries == SeriesType::Daily ? "daily" : "main");
        }
    std::vector<std::string> buttons;
    for (const char* name : {"OkButton", "YesButton", "NoButton"})
        if (events.FindTapTarget(name)) buttons.emplace_back(name);
    m_Actions.PlanPause(m_Actions.Uniform(0.2f, AutoplayActions::kMaxLookSeconds));
    // With none of the three buttons to tap, the back key is the way out, and Pick is not asked to
    // choose from nothing.
    if (buttons.empty()) {
        m_Actions.Plan({[this] { m_Actions.BackKey(); }});
        return;
    }
    m_Actions.PlanTap(buttons[m_Actions.Pick(buttons.size())]);
}

bool OverlayPlanner::CloseFullScreenAd() {
    // A rewarded video is watched to its end (the offline network's videos last 5 s by default), an
    // interstitial closed once its close button works.
    EventSystem& events = m_Actions.events();
    const bool rewarded = events.FindTapTarget(kRewardedClose).has_value();
    // Nothing is lifted or planned unless a close button can be tapped, so false leaves a running
    // level alone.
    if (!rewarded && !events.FindTapTarget(kInterstitialClose)) return false;
    // The ad took the screen under a level's finger.
    m_Actions.LiftFinger();
    if (rewarded) {
        m_Actions.PlanPause(kWatchVideoSeconds);
        m_Actions.PlanTap(kRewardedClose);
        return true;
    }
    m_Actions.PlanPause(kInterstitialSeconds);
    m_Actions.PlanTap(kInterstitialClose);
    return true;
}

// Goes by visible elements, not tap targets, so an ad counts even while its close button cannot
// yet be tapped and CloseFullScreenAd returns false.
bool OverlayPlanner::FullScreenAdShowing() {
    for (const UiElementInfo& element : m_Actions.events().VisibleElements())
        if (element.name == kInterstitialClose || element.name == kRewardedClose) return true;
    return false;
}

}  // namespace nf
