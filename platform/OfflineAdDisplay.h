#pragma once

namespace nf {

// What the offline ad network has on screen, for the game to draw.
struct OfflineAdDisplay {
    enum class FullScreen { None, Interstitial, Rewarded };

    bool bannerLoaded = false;
    bool bannerVisible = false;  // loaded and not hidden
    FullScreen fullScreen = FullScreen::None;
    // Rewarded: seconds of video left; interstitial: seconds until the close button can be tapped.
    float secondsLeft = 0;
    float progress = 0;  // share of that time gone, 0…1
    bool closeEnabled = false;
    bool videoFinished = false;  // rewarded: watched to the end
};

}  // namespace nf
