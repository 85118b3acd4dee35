#pragma once

namespace nf {

class AutoplayActions;
struct AutoplayRun;

// The bot on what goes over the other screens: Settings it closes, with the back key or the close
// button; a popup it answers with one of its buttons (OK, yes or no), so offers are sometimes taken and
// sometimes skipped, and a popup saying the next levels are coming soon marks the hub's series as
// played to its end; a full-screen ad it watches to its end (a rewarded video) or closes once it can
// (an interstitial).
class OverlayPlanner {
public:
    static constexpr const char* kComingSoonText = "popup.comingSoon";
    static constexpr const char* kRewardedClose = "RewardedClose";
    static constexpr const char* kInterstitialClose = "InterstitialClose";
    static constexpr float kWatchVideoSeconds = 5.5f;    // a rewarded video, watched to its end
    static constexpr float kInterstitialSeconds = 2.5f;  // until an interstitial's close button works

    OverlayPlanner(AutoplayActions& actions, AutoplayRun& run);

    void CloseSettings();
    void AnswerPopup();
    // Plans closing the full-screen ad on show (the finger lifted first); false when none shows.
    bool CloseFullScreenAd();
    // A full-screen ad shows, its close button working or not yet.
    bool FullScreenAdShowing();

private:
    AutoplayActions& m_Actions;
    AutoplayRun& m_Run;
};

}  // namespace nf
