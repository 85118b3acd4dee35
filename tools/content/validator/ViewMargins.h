#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/content/validator/ScreenShapes.h"

namespace nf {
class Stage;
}

namespace nf::content {

// The Game camera's view of a placed stage at every screen shape: each waypoint stays at least
// kMinSideShare of the width inside the left and right edges, and between the HUD's top bar and its
// bottom controls. Keeps the narrowest side margin seen at each shape.
class ViewMargins {
public:
    static constexpr float kMinSideShare = 0.035f;
    // The HUD bands, in canvas units of the reference screen: the top bar and the banner with the
    // bottom controls' lower part.
    static constexpr float kTopBand = 340;
    static constexpr float kBottomBand = 200;

    struct Narrowest {
        float share = 1;    // of the screen width
        std::string where;  // "<stage>: waypoint <name>"
    };
    using Summary = std::array<Narrowest, kScreenShapes.size()>;

    // Checks the stage at every shape (the screen is put back to its size afterwards, with the camera
    // fitted to it again) and adds what it finds to `summary`.
    static void Check(const Stage& stage, const std::string& stagePath, Summary& summary,
                      std::vector<std::string>& problems);
};

}  // namespace nf::content
