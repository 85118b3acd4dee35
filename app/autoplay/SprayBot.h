#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace nf {

class Input;

// A player of the hub's paint phase through the real input path: it holds one finger down and sweeps it
// in rows across the toy's screen rectangle (the paint lands fingerPadding above the finger), row after
// row and over again as the turntable turns the toy, until the phase is over; then it lifts the finger.
// It is handed the toy's screen rectangle while the phase runs (the hub's driver section shows it).
class SprayBot {
public:
    static constexpr int kRows = 7;
    static constexpr float kPixelsPerFrame = 28;   // along a row
    static constexpr float kEdgeShare = 0.08f;     // of the rectangle left out on each side
    static constexpr float kPaintPadding = 100;    // PaintObject's default fingerPadding.y

    // Injects the next finger move after a frame of the hub; `toy` is none once the phase is over.
    void AfterFrame(Input& input, const std::optional<Rect>& toy);
    bool fingerDown() const { return m_Down; }

private:
    Vector2 Target(const Rect& toy) const;

    bool m_Down = false;
    int m_Row = 0;
    float m_Along = 0;  // 0..1 along the current row
    bool m_Rightwards = true;
    Vector2 m_Last{0, 0};
};

}  // namespace nf
