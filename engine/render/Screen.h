#pragma once
#include "engine/core/World.h"

namespace nf {

// The size of a world's drawable area in pixels, set by the front end (window size, or --size headless).
class Screen final : public WorldSystem {
public:
    // The world's screen, added on first use at 540×960.
    static Screen& Of(World& world);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    float aspect() const { return static_cast<float>(m_Width) / static_cast<float>(m_Height); }
    // Sizes below one pixel are raised to one.
    void SetSize(int width, int height);

private:
    int m_Width = 540;
    int m_Height = 960;
};

}  // namespace nf
