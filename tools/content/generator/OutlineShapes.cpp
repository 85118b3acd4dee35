/*
 * Computes the corner points of flat outlines, with x to the right and y up. Straight shapes are
 * listed from half sizes around the origin, and curved ones are sampled at even steps of an angle
 * or parameter. The corners run counter-clockwise, either because they are listed that way or
 * through a final CounterClockwise call. Shapes whose samples can crowd together or coincide also
 * pass through WithoutCloseCorners.
 */
#include "tools/content/generator/OutlineShapes.h"

#include <cmath>
#include <numbers>

namespace nf::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Radians(float degrees) { return degrees * kPi / 180.0f; }

Vector2 OnEllipse(float rx, float ry, float radians) { return {rx * std::cos(radians), ry * std::sin(radians)}; }

}  // namespace

Polygon OutlineShapes::Ellipse(float width, float height, int segments, float startDegrees) {
    std::vector<Vector2> p;
    // Stops before the full turn, so the first point is not repeated. The start angle moves the
    // samples, not the ellipse: a 2 by 2 ellipse with 4 segments from 45 degrees is a square with
    // corners at about (±0.71, ±0.71).
    for (int i = 0; i < segments; ++i)
        p.push_back(OnEllipse(width / 2, height / 2, Radians(startDegrees) + 2 * kPi * static_cast<float>(i) / segments));
    return Polygon(std::move(p)).CounterClockwise();
}

Polygon OutlineShapes::Rectangle(float width, float height) {
    const float x = width / 2, y = height / 2;
    return Polygon({{-x, -y}, {x, -y}, {x, y}, {-x, y}});
}

Polygon OutlineShapes::RoundedRectangle(float width, float height, float radius, int cornerSegments) {
    // Corner circles sit one radius inside the edges. For 4 by 2 with radius 0.5 the centres are
    // at (±1.5, ±0.5), and the first arc runs from (1.5,-1) to (2,-0.5).
    const float x = width / 2 - radius, y = height / 2 - radius;
    const Vector2 centres[4] = {{x, -y}, {x, y}, {-x, y}, {-x, -y}};
    std::vector<Vector2> p;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= cornerSegments; ++i) {
            const float a = Radians(-90.0f + 90.0f * c + 90.0f * static_cast<float>(i) / cornerSegments);
            p.push_back(centres[c] + OnEllipse(radius, radius, a));
        }
    return Polygon(std::move(p)).WithoutCloseCorners(1e-3f);
}

Polygon OutlineShapes::Triangle(float width, float height) {
    return Polygon({{-width / 2, -height / 2}, {width / 2, -height / 2}, {0, height / 2}});
}

Polygon OutlineShapes::Trapezoid(float bottomWidth, float topWidth, float height) {
    return Polygon({{-bottomWidth / 2, -height / 2}, {bottomWidth / 2, -height / 2}, {topWidth / 2, height / 2},
                    {-topWidth / 2, height / 2}});
}

Polygon OutlineShapes::Parallelogram(float width, float height, float skew) {
    const float x = width / 2, y = height / 2;
    // The skew is the full sideways shift from bottom to top, split between them: width 4 and skew
    // 1 give a bottom from -2.5 to 1.5 and a top from -1.5 to 2.5.
    return Polygon({{-x - skew / 2, -y}, {x - skew / 2, -y}, {x + skew / 2, y}, {-x + skew / 2, y}});
}

Polygon OutlineShapes::Diamond(float width, float height) {
    return Polygon({{0, -height / 2}, {width / 2, 0}, {0, height / 2}, {-width / 2, 0}});
}

Polygon OutlineShapes::Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> p;
    // Tips and notches alternate, starting with a tip straight up. Five points give steps of 36
    // degrees: a tip at 90, a notch at 126.
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        p.push_back(OnEllipse(r, r, Radians(90.0f + 180.0f * static_cast<float>(i) / points)));
    }
    return Polygon(std::move(p));
}

Polygon OutlineShapes::Heart(float size, int segments) {
    std::vector<Vector2> p;
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / segments - kPi / 2;
        // x runs from -16 to 16, so the scale of size / 32 makes the heart `size` wide. It is not
        // centred in height: before scaling, the notch is at y = 5 and the lower tip at -17.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back(Vector2(x, y) * (size / 32.0f));
    }
    // Samples crowd together at the notch and the lower tip, where the curve slows down, so close
    // ones are thinned out. The curve is traced clockwise and needs turning.
    return Polygon(std::move(p)).WithoutCloseCorners(size * 0.05f).CounterClockwise();
}

Polygon OutlineShapes::Arch(float width, float height, int arcSegments) {
    const float r = width / 2;
    // Height of the straight sides; the half circle rests on them. Width 2 and height 3 give a
    // wall of 2, an arc centre at y = 0.5 and a top at 1.5. The height must be at least half the
    // width.
    const float wall = height - r;
    std::vector<Vector2> p{{-r, -height / 2}, {r, -height / 2}};
    for (int i = 0; i <= arcSegments; ++i) {
        const float a = kPi * static_cast<float>(i) / arcSegments;
        p.push_back(Vector2(0, -height / 2 + wall) + OnEllipse(r, r, a));
    }
    return Polygon(std::move(p)).WithoutCloseCorners(1e-3f);
}

Polygon OutlineShapes::Drop(float width, float height, int segments) {
    // A round bottom of radius width/2 narrowing to a tip at the top.
    const float r = width / 2;
    std::vector<Vector2> p;
    const Vector2 centre(0, -height / 2 + r);
    const Vector2 tip(0, height / 2);
    const int arc = std::max(3, segments - 1);
    // From the upper left of the round bottom, down and around to its upper right.
    for (int i = 0; i <= arc; ++i) {
        // Runs from 160 to 380 degrees, which is 20 degrees past a full turn. For width 2 and
        // height 3 the arc ends at about (±0.94, -0.16), and the tip at y = 1.5 closes the
        // outline.
        const float a = Radians(160.0f) + Radians(220.0f) * static_cast<float>(i) / arc;
        p.push_back(centre + OnEllipse(r, r, a));
    }
    p.push_back(tip);
    return Polygon(std::move(p)).CounterClockwise();
}

Polygon OutlineShapes::Cross(float size, float thickness) {
    // Half sizes of the arms' reach and width; the thickness must stay below the size for the
    // twelve corners to form a cross.
    const float s = size / 2, t = thickness / 2;
    return Polygon({{-t, -s}, {t, -s}, {t, -t}, {s, -t}, {s, t}, {t, t}, {t, s}, {-t, s}, {-t, t}, {-s, t}, {-s, -t}, {-t, -t}});
}

Polygon OutlineShapes::Arrow(float shaftWidth, float headWidth, float height, float headHeight) {
    // The head is taken out of the total height: height 3 with a head of 1 puts the shaft from
    // -1.5 to 0.5 and the tip at 1.5.
    const float y0 = -height / 2, y1 = height / 2 - headHeight, y2 = height / 2;
    const float s = shaftWidth / 2, h = headWidth / 2;
    return Polygon({{-s, y0}, {s, y0}, {s, y1}, {h, y1}, {0, y2}, {-h, y1}, {-s, y1}});
}

Polygon OutlineShapes::Cloud(float width, float height, int bumps, int segmentsPerBump) {
    // Bumps stand side by side and fill the width: width 6 with 3 bumps gives radius 1 and centres
    // at x = -2, 0 and 2.
    const float r = width / (2.0f * static_cast<float>(bumps));
    const float base = -height / 2;
    std::vector<Vector2> p{{-width / 2, base}, {width / 2, base}};
    // From right to left, continuing from the right end of the base.
    for (int b = bumps - 1; b >= 0; --b) {
        const float cx = -width / 2 + r + 2 * r * static_cast<float>(b);
        // Outer bumps stay on the base and inner ones rise. For radius 1 and height 3 the lift is
        // 0.6. If the height is less than a bump's diameter, the limits below bring the lift to
        // zero.
        const float lift = (b == 0 || b == bumps - 1) ? 0.0f : (height - 2 * r) * 0.6f;
        const Vector2 c(cx, base + r + std::max(0.0f, std::min(lift, height - 2 * r)));
        // The point at 180 degrees is left out, because the next bump starts at that same x.
        for (int i = 0; i < segmentsPerBump; ++i) {
            const float a = kPi * static_cast<float>(i) / segmentsPerBump;
            p.push_back(c + OnEllipse(r, r * 1.1f, a));
        }
    }
    return Polygon(std::move(p)).WithoutCloseCorners(width * 0.04f).CounterClockwise();
}

Polygon OutlineShapes::Crescent(float size, float thickness, int segments) {
    const float r = size / 2;
    std::vector<Vector2> p;
    for (int i = 0; i <= segments; ++i) {
        // Sweeps the outer edge from 60 to 300 degrees by way of 180, which leaves the opening on
        // the right.
        const float a = Radians(60.0f) + Radians(240.0f) * static_cast<float>(i) / segments;
        p.push_back(OnEllipse(r, r, a));
    }
    const float inner = r - thickness;
    // Returns along the inner edge without its two end samples, so each horn ends in a single
    // outer point.
    for (int i = segments - 1; i >= 1; --i) {
        const float a = Radians(60.0f) + Radians(240.0f) * static_cast<float>(i) / segments;
        // The inner curve is shifted left, which makes the middle of the band 0.6 of the
        // thickness: size 2 and thickness 0.5 put the outer edge at -1 and the inner at -0.7.
        p.push_back(Vector2(-thickness * 0.4f, 0) + OnEllipse(inner, inner * 1.05f, a));
    }
    return Polygon(std::move(p)).CounterClockwise();
}

Polygon OutlineShapes::LShape(float width, float height, float thickness) {
    const float x = width / 2, y = height / 2;
    // The foot runs along the bottom and the upright along the left, both `thickness` wide, so it
    // must be less than the width and the height.
    return Polygon({{-x, -y}, {x, -y}, {x, -y + thickness}, {-x + thickness, -y + thickness}, {-x + thickness, y}, {-x, y}});
}

Polygon OutlineShapes::House(float width, float wallHeight, float roofHeight) {
    // Half the total height, which centres walls and roof together: a wall of 2 and a roof of 1
    // give eaves at y = 0.5 and a ridge at 1.5.
    const float x = width / 2, h = (wallHeight + roofHeight) / 2;
    return Polygon({{-x, -h}, {x, -h}, {x, -h + wallHeight}, {0, h}, {-x, -h + wallHeight}});
}

Polygon OutlineShapes::Shield(float width, float height, int segments) {
    const float x = width / 2, top = height / 2;
    std::vector<Vector2> p{{0, -height / 2}};
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // The side reaches full width at three quarters of the height: for height 4 it ends at y =
        // 1, and a straight edge goes on to the top at 2.
        p.push_back({x * std::sin(t * kPi / 2), -height / 2 + (height * 0.75f) * t * t + 0.0f});
    }
    p.push_back({x, top});
    p.push_back({-x, top});
    // The left side mirrors the right in reverse, so the outline continues back down to the tip.
    for (int i = segments; i >= 1; --i) {
        const float t = static_cast<float>(i) / segments;
        p.push_back({-x * std::sin(t * kPi / 2), -height / 2 + (height * 0.75f) * t * t});
    }
    return Polygon(std::move(p)).WithoutCloseCorners(width * 0.04f).CounterClockwise();
}

Polygon OutlineShapes::Bell(float width, float height, int segments) {
    const float x = width / 2, y = height / 2;
    std::vector<Vector2> p{{-x, -y}, {x, -y}};
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;  // 0 at the rim, 1 at the top
        // Full width at the rim, narrowing to 0.45 * 0.75 = 0.3375 of it at the top, which leaves
        // a flat crown. The first sample is 15% of the height above the base, so the rim rises
        // straight up to there.
        const float half = x * (1 - 0.55f * std::pow(t, 0.7f)) * (1 - 0.25f * t * t);
        p.push_back({half, -y + height * 0.15f + height * 0.85f * std::sin(t * kPi / 2)});
    }
    for (int i = segments; i >= 0; --i) {
        const float t = static_cast<float>(i) / segments;
        // Must match the formula of the right side, or the bell loses its symmetry.
        const float half = x * (1 - 0.55f * std::pow(t, 0.7f)) * (1 - 0.25f * t * t);
        p.push_back({-half, -y + height * 0.15f + height * 0.85f * std::sin(t * kPi / 2)});
    }
    return Polygon(std::move(p)).WithoutCloseCorners(width * 0.05f).CounterClockwise();
}

// The corners may be given in either direction, but they must follow the outline in order.
Polygon OutlineShapes::Points(std::vector<Vector2> points) { return Polygon(std::move(points)).CounterClockwise(); }

}  // namespace nf::content
