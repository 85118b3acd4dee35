/*
 * Finds or adds a world's screen; both sizes stay at least one, so aspect() cannot divide by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace nf {

Screen& Screen::Of(World& world) {
    if (auto* screen = world.GetSystem<Screen>()) return *screen;
    return world.AddSystem<Screen>();
}

void Screen::SetSize(int width, int height) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
}

}  // namespace nf
