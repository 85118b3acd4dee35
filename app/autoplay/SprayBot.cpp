/*
 * Sweeps finger 0 in a zigzag over the toy's rectangle, one step per call, and lifts it at the
 * last touched point when the rectangle disappears. Row and direction survive the lift, so a later
 * phase continues from there.
 */
#include "app/autoplay/SprayBot.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace nf {

void SprayBot::AfterFrame(Input& input, const std::optional<Rect>& rect) {
    if (!rect) {
        if (m_Down) input.InjectTouch(0, TouchPhase::Ended, m_Last);
        m_Down = false;
        return;
    }
    const float rowLength = std::max(rect->width * (1 - 2 * kEdgeShare), 1.0f);
    // A 400 pixel wide toy has a 336 pixel row, so each frame adds 28 / 336, about 12 frames per
    // row.
    m_Along += kPixelsPerFrame / rowLength;
    if (m_Along >= 1) {
        m_Along = 0;
        m_Rightwards = !m_Rightwards;
        m_Row = (m_Row + 1) % kRows;
    }
    m_Last = Target(*rect);
    input.InjectTouch(0, m_Down ? TouchPhase::Moved : TouchPhase::Began, m_Last);
    m_Down = true;
}

Vector2 SprayBot::Target(const Rect& toy) const {
    const float t = m_Rightwards ? m_Along : 1 - m_Along;
    const float x = toy.x + toy.width * (kEdgeShare + (1 - 2 * kEdgeShare) * t);
    const float rowShare = (static_cast<float>(m_Row) + 0.5f) / static_cast<float>(kRows);
    const float y = toy.y + toy.height * (kEdgeShare + (1 - 2 * kEdgeShare) * rowShare) - kPaintPadding;
    return {x, y};
}

}  // namespace nf
