#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace nf::content {

// The layout of every screen at every screen shape (kScreenShapes): its controls and texts lie inside
// the screen (a decoration such as a backdrop's glow may bleed past the edges); what it shows, as the
// driver reports it, lies clear of the ad banner, a control a player can tap at least kBannerClearance
// pixels above it; on a phone shape no text is set smaller than kMinTextShare of the screen height.
class LayoutRules {
public:
    static constexpr float kBannerClearance = 8;
    static constexpr float kMinTextShare = 0.018f;
    // Pixels an element may reach past the screen's edge (rounding of the canvas scale).
    static constexpr float kEdgeTolerance = 1;

    struct Result {
        int screensChecked = 0;
        float smallestTextShare = 1;  // on phone shapes, of the screen height
        std::string smallestText;     // "<shape> <screen>: <text object>"
        std::vector<std::string> failures;  // "layout 9:21 ShowCollection: <what is wrong>"
    };
    // Registers the game, builds a host per shape on `contentDir` and opens each screen on it in turn;
    // the game's registration is cleared again at the end.
    static Result Check(const std::filesystem::path& contentDir);
};

}  // namespace nf::content
