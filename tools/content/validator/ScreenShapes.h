#pragma once
#include <algorithm>
#include <array>

namespace nf::content {

// The screen shapes every screen is checked at: the common phone shapes from 9:16 to 9:21 and a 3:4
// tablet, in pixels as a window of that shape shows them.
struct ScreenShape {
    const char* name;
    int width;
    int height;
    bool phone;
    // The UI scale of the game's canvases (1080 × 1920 reference, the whole reference area in view).
    float uiScale() const { return std::min(static_cast<float>(width) / 1080.0f, static_cast<float>(height) / 1920.0f); }
};

inline constexpr std::array<ScreenShape, 4> kScreenShapes{{{"9:16", 540, 960, true},
                                                           {"9:19.5", 450, 975, true},
                                                           {"9:21", 450, 1050, true},
                                                           {"3:4", 768, 1024, false}}};

}  // namespace nf::content
