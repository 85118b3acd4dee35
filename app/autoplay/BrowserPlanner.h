#pragma once
#include <string>

namespace nf {

class AutoplayActions;
struct AutoplayRun;

// The bot in the collection browser and on the detail screen. Sent to play, it plays the first open
// unfinished card (dragging the grid until it shows); sent to look, it drags the grid, opens the
// detail screen of a finished toy, goes back. On the detail screen it watches the finale, now and then
// taps the toy to replay it, and goes back.
class BrowserPlanner {
public:
    static constexpr float kDetailChance = 0.7f;   // in a browser: open a finished toy in view
    static constexpr float kReplayChance = 0.4f;   // on the detail screen: replay the finale
    static constexpr int kMaxBrowserDrags = 2;     // drags of the grid while looking around
    static constexpr int kMaxBrowserActions = 12;  // then the bot goes back in any case

    BrowserPlanner(AutoplayActions& actions, AutoplayRun& run);

    // The browser or the detail screen became the top screen, coming from `left`.
    void Enter(const std::string& scene, const std::string& left);
    void ActOnBrowser();
    void ActOnDetail();

private:
    AutoplayActions& m_Actions;
    AutoplayRun& m_Run;
    int m_BrowserDrags = 0;     // the grid drags still to make while looking around
    bool m_DetailSeen = false;  // the detail screen was opened from this browser visit
};

}  // namespace nf
