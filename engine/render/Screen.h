#pragma once

namespace nf {

// The size of the game's drawable area in pixels, set by the front end (window size, or --size headless).
class Screen {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static float aspect() { return s_Height > 0 ? static_cast<float>(s_Width) / static_cast<float>(s_Height) : 1.0f; }
    // Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);

private:
    static inline int s_Width = 540;
    static inline int s_Height = 960;
};

}  // namespace nf
