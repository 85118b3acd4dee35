#pragma once

namespace nf::content {

class ContentWriter;

// The overlays of the services, kept across screens on the Services object: Prefabs/AdOverlay (the
// offline ad network's house-ad banner strip, interstitial and rewarded video, drawn over every screen),
// Prefabs/DebugMenu (the development build's debug button and menu) and Prefabs/DirectInfoCanvas (the
// direct-info text line).
class ServiceOverlayBuilder {
public:
    static constexpr const char* kAdOverlayPrefab = "Prefabs/AdOverlay";
    static constexpr const char* kDebugMenuPrefab = "Prefabs/DebugMenu";
    static constexpr const char* kDirectInfoPrefab = "Prefabs/DirectInfoCanvas";
    static constexpr const char* kVideoBobClip = "Prefabs/Animations/AdVideoBob";
    // Canvas sorting orders: the banner over the screens, full-screen ads over everything.
    static constexpr int kBannerSortingOrder = 900;
    static constexpr int kFullScreenSortingOrder = 1100;
    static constexpr int kDebugSortingOrder = 950;
    // Banner strip height in reference units (1080×1920); the screens keep their bottom controls above it.
    static constexpr float kBannerHeight = 120;

    static void Write(ContentWriter& out);
};

}  // namespace nf::content
