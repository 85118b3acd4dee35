/*
 * Builds a table of toy front views in which a toy's name leads to its parts, each with an
 * outline, a centre in the toy and a depth. Small geometry helpers sample curves into points, and
 * five table functions combine them with the stock shapes and hand-listed points. P packs each
 * result into a PartOutline. The first lookup runs all five functions into one shared map; later
 * lookups read that map without changing it. Shapes listed about their own origin go straight to
 * P, while those drawn in toy coordinates first pass through Around with the same centre.
 */
#include "tools/content/generator/ToyOutlines.h"

#include <cmath>
#include <map>

#include "tools/content/generator/OutlineShapes.h"

namespace nf::content {

namespace {

using S = OutlineShapes;

// Turns each outline counter-clockwise on the way in, so the point lists below may run either way
// round. The centre is stored beside the outline, not added to it: the outline stays in the part's
// own coordinates. A part that names no depth gets 0.6.
PartOutline P(std::string name, Polygon outline, Vector2 centre, float depth = 0.6f) {
    return {std::move(name), outline.CounterClockwise(), centre, depth};
}

using Toys = std::map<std::string, std::vector<PartOutline>>;

// Multiplying degrees by this gives the radians that std::cos and std::sin expect.
constexpr float kDegrees = 3.14159265f / 180;

// An outline drawn where it sits in the toy's front view, moved about its centre there.
Polygon Around(std::vector<Vector2> points, Vector2 centre) {
    // Works on its own copy of the list, so the caller's points stay as they were. The centre
    // subtracted here has to be the one handed to P, or the part lands off its drawn place. The
    // Robot's head is drawn from y = 3.6 to 4.98; less its centre of 4.1 that is -0.5 to 0.88, and
    // the centre given to P brings it back.
    for (Vector2& p : points) p -= centre;
    return S::Points(std::move(points));
}

// A round shape with round bumps on its rim (a bear's head with its ears): the outline of the union of a
// circle of `radius` about the origin and the bump circles, each overlapping the main circle, sampled by
// angle from the origin.
Polygon RoundWithBumps(float radius, const std::vector<std::pair<Vector2, float>>& bumps, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i < segments; ++i) {
        // Sampling starts straight up and runs counter-clockwise. Points i and segments - i lie at
        // mirrored angles about the vertical axis, so bumps placed in mirrored pairs give a
        // symmetrical outline whatever the segment count.
        const float a = (90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(segments)) * kDegrees;
        const Vector2 d(std::cos(a), std::sin(a));
        float reach = radius;
        for (const auto& [centre, r] : bumps) {
            // Solves for where the ray along d crosses the bump circle: `along` is the bump
            // centre's distance along the ray and `across` the squared half chord. For the Teddy
            // Bear's ear at (0.58, 0.55) with radius 0.34, the ray straight up has along = 0.55
            // and across = 0.116 - 0.639 + 0.303 = -0.22, a miss, so the reach stays 0.8. The ray
            // through the ear's centre has along = 0.80 and across = 0.116, so it reaches 0.80 +
            // 0.34 = 1.14.
            const float along = glm::dot(d, centre), across = r * r - glm::dot(centre, centre) + along * along;
            // A negative value means the ray misses the bump and has no square root to take.
            // Otherwise the far crossing counts, and the maximum over the circles gives the rim of
            // the union. One distance per angle can't describe a gap along a ray, which is why the
            // bumps have to overlap the main circle.
            if (across >= 0) reach = std::max(reach, along + std::sqrt(across));
        }
        points.push_back(d * reach);
    }
    return S::Points(std::move(points));
}

// An animal's body seen from the side: the top of an ellipse about (0, centreY) over legs standing on
// y = 0, each leg a span of x inside the ellipse, left to right.
std::vector<Vector2> LeggedBody(float radiusX, float radiusY, float centreY, const std::vector<std::pair<float, float>>& legs,
                                int arcSegments) {
    // Height of the ellipse's lower half at x. The clamp keeps rounding, or an x beyond radiusX,
    // from putting a negative number under the root; such an x yields centreY. For the Dinosaur at
    // x = -0.45 this is 1.6 - 0.8 * sqrt(1 - 0.111) = 0.85.
    const auto underside = [&](float x) { return centreY - radiusY * std::sqrt(std::max(0.0f, 1 - x * x / (radiusX * radiusX))); };
    std::vector<Vector2> points;
    // Walks the underside from left to right. Just the inner leg edges climb to the belly here;
    // the outer edge of the first leg and that of the last are closed by the arc below. The
    // Dinosaur's two legs give (-1, 0), (-0.45, 0), (-0.45, 0.85), (0.45, 0.85), (0.45, 0), (1,
    // 0), so the belly between two legs is a straight line.
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const auto [left, right] = legs[i];
        if (i > 0) points.emplace_back(left, underside(left));
        points.emplace_back(left, 0.0f);
        points.emplace_back(right, 0.0f);
        if (i + 1 < legs.size()) points.emplace_back(right, underside(right));
    }
    // The arc starts on the lower half directly above the last leg's right edge and ends directly
    // above the first leg's left edge, passing over the back. With edges at 1.0 and -1.0 and
    // radiusX = 1.35 it runs from -42 to 222 degrees. The list of legs must not be empty, and
    // these two edges must lie within radiusX, since acos has no value outside -1 to 1.
    const float from = -std::acos(legs.back().second / radiusX), to = 2 * 3.14159265f - std::acos(legs.front().first / radiusX);
    // Both ends are included, giving arcSegments + 1 points. The closing edge from the last of
    // them back to the first foot forms the first leg's outer side.
    for (int i = 0; i <= arcSegments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(arcSegments);
        points.emplace_back(radiusX * std::cos(a), centreY + radiusY * std::sin(a));
    }
    return points;
}

// Two round lenses joined by a bridge (an owl's eyes): circles of `radius` at x = -spacing and
// x = spacing, the bridge `halfBridge` high either side of y = 0.
Polygon Spectacles(float spacing, float radius, float halfBridge, int segmentsPerLens) {
    // The angle from the horizontal at which a lens is exactly halfBridge high, so the bridge
    // meets both rims without a step. The Owl's 0.06 / 0.27 gives about 12.8 degrees. halfBridge
    // must not exceed radius, or asin has no value.
    const float join = std::asin(halfBridge / radius), pi = 3.14159265f;
    std::vector<Vector2> points;
    for (const float side : {1.0f, -1.0f}) {
        // The right lens runs from the underside of the bridge round its outer side to the top,
        // then the left lens from the top round to the underside. The step between the two lenses
        // draws the bridge's upper edge and the closing edge its lower one, so swapping the sides
        // or reversing one sweep would make the outline cross itself. For the Owl the bridge spans
        // x = -0.047 to 0.047.
        const float from = side > 0 ? -pi + join : join, to = side > 0 ? pi - join : 2 * pi - join;
        for (int i = 0; i <= segmentsPerLens; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segmentsPerLens);
            points.emplace_back(side * spacing + radius * std::cos(a), radius * std::sin(a));
        }
    }
    return S::Points(std::move(points));
}

// A string of half width `halfWidth` from `bottom` up to a round loop of `radius` whose lowest point is
// at `top`.
std::vector<Vector2> StringWithLoop(float halfWidth, Vector2 bottom, Vector2 top, float radius, int loopSegments) {
    // The angle, measured from the loop's lowest point, at which the loop is as wide as the
    // string. It needs halfWidth no larger than radius. The Yo-yo's 0.1 / 0.3 gives 19.5 degrees.
    const float join = std::asin(halfWidth / radius), pi = 3.14159265f;
    const Vector2 centre = top + Vector2(0, radius);
    std::vector<Vector2> points{{bottom.x - halfWidth, bottom.y}, {bottom.x + halfWidth, bottom.y}};
    // Leaves out the arc at the bottom of the loop, where the string enters. For the Yo-yo the
    // sweep runs from -70.5 to 250.5 degrees about (0, 3.8), so its first point is (0.1, 3.52), in
    // line with the string's right side, and its last is (-0.1, 3.52), in line with the left.
    const float from = -pi / 2 + join, to = 3 * pi / 2 - join;
    for (int i = 0; i <= loopSegments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(loopSegments);
        points.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
    }
    return points;
}

// A kite's tail: a ribbon of half width `halfWidth` waving about x = amplitude * sin(wave * y) from y = 0
// up to `length`.
std::vector<Vector2> Ribbon(float amplitude, float wave, float halfWidth, float length, int segments) {
    // Goes up the right edge and comes back down the left, which keeps the ring of points
    // counter-clockwise. The half width is measured along x rather than across the ribbon, so the
    // ribbon looks thinner where it slants.
    std::vector<Vector2> points;
    for (int i = 0; i <= segments; ++i) {
        const float y = length * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(amplitude * std::sin(wave * y) + halfWidth, y);
    }
    // Runs from the top down on purpose: taken upwards, this edge would join the end of the right
    // one by a diagonal, and the outline would cross itself.
    for (int i = segments; i >= 0; --i) {
        const float y = length * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(amplitude * std::sin(wave * y) - halfWidth, y);
    }
    return points;
}

// A curved rocker: a bar of `thickness` along y = curve * x^2 from -halfWidth to halfWidth.
Polygon Rocker(float halfWidth, float curve, float thickness, int segments) {
    // The lower curve is laid from left to right and the upper one back from right to left,
    // `thickness` higher in y. With the Rocking Horse's values the ends rise 0.25 * 2 * 2 = 1.0
    // above the middle.
    std::vector<Vector2> points;
    for (int i = 0; i <= segments; ++i) {
        const float x = -halfWidth + 2 * halfWidth * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(x, curve * x * x);
    }
    for (int i = segments; i >= 0; --i) {
        const float x = -halfWidth + 2 * halfWidth * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(x, curve * x * x + thickness);
    }
    return S::Points(std::move(points));
}

// A toy engine's cab over the chassis that runs under the whole train, with three wheels below it.
std::vector<Vector2> TrainCab() {
    // The outline begins at the chassis's upper left corner and runs counter-clockwise: down the
    // front, along the underside with its wheels, then up and around the cab.
    std::vector<Vector2> points{{-1.8f, 0.55f}, {-1.8f, 0.3f}};
    for (const float wheel : {-1.2f, 0.0f, 1.2f})
        for (int i = 0; i <= 6; ++i) {
            // Traces just the lower half of each wheel, from 180 to 360 degrees. With both the
            // centre height and the radius at 0.36, the lowest point touches y = 0. The wheels are
            // taken from left to right so that the underside doesn't double back.
            const float a = (180.0f + 180.0f * static_cast<float>(i) / 6) * kDegrees;
            points.emplace_back(wheel + 0.36f * std::cos(a), 0.36f + 0.36f * std::sin(a));
        }
    // The cab stands from x = 0.6 to 1.8 under a roof that overhangs by 0.15 on either side. The
    // final point sits at y = 0.55, so the closing edge back to the first point is the top of the
    // chassis, on which the boiler rests: its centre of 1.05 less half its height of 1.0 is 0.55.
    points.insert(points.end(), {{1.8f, 0.3f}, {1.8f, 2.1f}, {1.95f, 2.1f}, {1.95f, 2.3f}, {0.45f, 2.3f}, {0.45f, 2.1f},
                                 {0.6f, 2.1f}, {0.6f, 0.55f}});
    return points;
}

// Ten toys of three parts each. Assigning through the map's index operator means that a name used
// twice, here or in another table, would replace the earlier toy without notice. Parts keep the
// order in which they are written.
void EarlyToys(Toys& t) {
    t["Rocket"] = {P("Nose Cone", S::Triangle(1.3f, 1.3f), {0, 3.6f}),
                   P("Body", S::Rectangle(1.3f, 2.4f), {0, 1.8f}),
                   P("Fins", S::Trapezoid(2.6f, 1.3f, 0.9f), {0, 0.45f})};
    // The antenna belongs to the head's outline, and the arms and neck to the body's. Neighbours
    // overlap by 0.05 so that no gap shows: the neck reaches 3.65 where the head starts at 3.6,
    // and the legs reach 1.75 where the body starts at 1.7. Moving one part means checking the
    // next.
    t["Robot"] = {P("Head", Around({{-0.6f, 3.6f}, {0.6f, 3.6f}, {0.6f, 4.4f}, {0.08f, 4.4f}, {0.08f, 4.66f}, {0.2f, 4.8f},
                                    {0, 4.98f}, {-0.2f, 4.8f}, {-0.08f, 4.66f}, {-0.08f, 4.4f}, {-0.6f, 4.4f}},
                                   {0, 4.1f}),
                    {0, 4.1f}, 0.9f),
                  P("Body", Around({{-0.8f, 1.7f}, {0.8f, 1.7f}, {0.8f, 2.9f}, {1.15f, 2.9f}, {1.15f, 2.0f}, {1.5f, 2.0f},
                                    {1.5f, 3.4f}, {0.25f, 3.4f}, {0.25f, 3.65f}, {-0.25f, 3.65f}, {-0.25f, 3.4f}, {-1.5f, 3.4f},
                                    {-1.5f, 2.0f}, {-1.15f, 2.0f}, {-1.15f, 2.9f}, {-0.8f, 2.9f}},
                                   {0, 2.6f}),
                    {0, 2.6f}, 1.0f),
                  P("Legs", Around({{-0.95f, 0}, {-0.1f, 0}, {-0.1f, 0.3f}, {-0.2f, 0.3f}, {-0.2f, 1.2f}, {0.2f, 1.2f},
                                    {0.2f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0}, {0.95f, 0}, {0.95f, 0.3f}, {0.8f, 0.3f},
                                    {0.8f, 1.75f}, {-0.8f, 1.75f}, {-0.8f, 0.3f}, {-0.95f, 0.3f}},
                                   {0, 0.85f}),
                    {0, 0.85f}, 0.8f)};
    t["Sailboat"] = {P("Hull", S::Trapezoid(2.2f, 3.2f, 0.9f), {0, 0.45f}),
                     P("Sail", S::Points({{0, -1.3f}, {1.4f, -1.3f}, {0, 1.3f}}), {0.1f, 2.3f}, 0.2f),
                     P("Flag", S::Points({{0, -0.25f}, {0.8f, 0}, {0, 0.25f}}), {0.1f, 3.9f}, 0.1f)};
    t["Teddy Bear"] = {P("Body", S::Ellipse(1.9f, 2.0f, 20), {0, 1.0f}),
                       P("Head", RoundWithBumps(0.8f, {{{-0.58f, 0.55f}, 0.34f}, {{0.58f, 0.55f}, 0.34f}}, 40), {0, 2.75f}),
                       P("Muzzle", S::Ellipse(0.75f, 0.5f, 14), {0, 2.5f}, 0.15f)};
    t["Steam Train"] = {P("Boiler", S::RoundedRectangle(2.3f, 1.0f, 0.35f, 2), {-0.55f, 1.05f}, 1.0f),
                        P("Cab", Around(TrainCab(), {0.3f, 1.2f}), {0.3f, 1.2f}, 1.2f),
                        P("Chimney", S::Trapezoid(0.35f, 0.6f, 0.7f), {-1.2f, 1.85f}, 0.6f)};
    // The sails share the cap's centre, so the cross has its hub there; move both together.
    t["Windmill"] = {P("Tower", S::Trapezoid(1.8f, 1.0f, 2.8f), {0, 1.4f}),
                     P("Cap", S::Arch(1.5f, 1.1f, 6), {0, 3.3f}),
                     P("Sails", S::Cross(3.0f, 0.6f).Rotated(45), {0, 3.3f}, 0.2f)};
    // Both wings and the strut between them form one outline, with the strut from x = 0.15 to
    // 0.35. The propeller's height of 1.7 is the middle of the blunt nose, which spans 1.45 to
    // 1.95.
    t["Biplane"] = {P("Fuselage", Around({{-1.8f, 1.55f}, {0.9f, 1.35f}, {1.6f, 1.45f}, {1.6f, 1.95f}, {1.1f, 2.05f},
                                          {-1.35f, 1.85f}, {-1.75f, 2.45f}, {-2.05f, 2.45f}, {-1.95f, 1.75f}},
                                         {0, 1.7f}),
                      {0, 1.7f}, 1.0f),
                    P("Wings", Around({{-0.5f, 1.15f}, {1.1f, 1.15f}, {1.1f, 1.4f}, {0.35f, 1.4f}, {0.35f, 2.55f}, {1.2f, 2.55f},
                                       {1.2f, 2.8f}, {-0.6f, 2.8f}, {-0.6f, 2.55f}, {0.15f, 2.55f}, {0.15f, 1.4f}, {-0.5f, 1.4f}},
                                      {0.3f, 1.95f}),
                      {0.3f, 1.95f}, 1.4f),
                    P("Propeller", S::Ellipse(0.3f, 1.3f, 8), {1.75f, 1.7f}, 0.15f)};
    t["Lighthouse"] = {P("Tower", S::Trapezoid(1.5f, 0.95f, 3.0f), {0, 1.5f}),
                       P("Lamp Room", S::Rectangle(1.1f, 0.8f), {0, 3.4f}),
                       P("Roof", S::Triangle(1.4f, 0.8f), {0, 4.2f})};
    t["Castle"] = {P("Wall", S::Points({{-1.6f, -0.8f}, {1.6f, -0.8f}, {1.6f, 0.8f}, {1.1f, 0.8f}, {1.1f, 0.45f},
                                         {0.55f, 0.45f}, {0.55f, 0.8f}, {0, 0.8f}, {0, 0.45f}, {-0.55f, 0.45f},
                                         {-0.55f, 0.8f}, {-1.1f, 0.8f}, {-1.1f, 0.45f}, {-1.6f, 0.45f}}),
                     {0, 0.8f}),
                   P("Tower", S::Arch(1.0f, 2.2f, 4), {0, 2.6f}),
                   P("Flag", S::Points({{0, -0.3f}, {0.9f, 0}, {0, 0.3f}}), {0.2f, 4.1f}, 0.1f)};
    // The body's centre of 1.2 is half its full height, as the ellipse tops out at 1.6 + 0.8 = 2.4
    // above feet at 0. The neck and tail begin inside the ellipse, which hides their cut ends.
    t["Dinosaur"] = {P("Body", Around(LeggedBody(1.35f, 0.8f, 1.6f, {{-1.0f, -0.45f}, {0.45f, 1.0f}}, 12), {0, 1.2f}), {0, 1.2f}, 1.2f),
                     P("Neck", Around({{0.6f, 1.7f}, {1.2f, 1.6f}, {1.55f, 3.2f}, {2.2f, 3.35f}, {2.25f, 3.65f}, {1.9f, 3.85f},
                                       {1.35f, 3.85f}, {1.05f, 3.5f}, {0.8f, 2.4f}},
                                      {1.2f, 2.7f}),
                       {1.2f, 2.7f}, 0.9f),
                     P("Tail", Around({{-0.7f, 1.3f}, {-0.7f, 2.0f}, {-1.6f, 1.5f}, {-2.6f, 0.9f}, {-1.7f, 1.1f}}, {-1.3f, 1.4f}),
                       {-1.3f, 1.4f}, 0.9f)};
}

// Ten toys of four parts each.
void MiddleToys(Toys& t) {
    t["Race Car"] = {P("Body", S::Points({{-1.9f, -0.45f}, {1.9f, -0.45f}, {1.9f, 0.05f}, {0.4f, 0.45f}, {-1.9f, 0.45f}}),
                       {0, 0.9f}, 1.2f),
                     P("Cockpit", S::Arch(1.0f, 0.7f, 4), {-0.2f, 1.6f}),
                     P("Wheel", S::Ellipse(0.95f, 0.95f, 8), {1.2f, 0.45f}, 0.4f),
                     P("Spoiler", S::Parallelogram(1.0f, 0.5f, 0.5f), {-1.7f, 1.7f}, 1.0f)};
    // The periscope's scale of -1 in x mirrors it to face the other way. Mirroring also reverses
    // the direction of an outline, which the counter-clockwise pass in P settles.
    t["Submarine"] = {P("Hull", S::RoundedRectangle(3.4f, 1.3f, 0.6f, 3), {0, 1.2f}, 1.3f),
                      P("Tower", S::RoundedRectangle(1.0f, 0.9f, 0.25f, 2), {0.2f, 2.2f}),
                      P("Periscope", S::LShape(0.7f, 1.1f, 0.28f).Scaled({-1, 1}), {0.4f, 3.1f}, 0.25f),
                      P("Propeller", S::Star(3, 0.55f, 0.18f), {-1.95f, 1.2f}, 0.2f)};
    t["Helicopter"] = {P("Cabin", S::Ellipse(1.9f, 1.4f, 10), {0.6f, 1.4f}, 1.2f),
                       P("Tail", S::Points({{-0.1f, -0.3f}, {0.1f, 0.3f}, {-2.0f, 0.15f}, {-2.2f, 0.5f}, {-2.3f, -0.05f}}),
                         {-0.4f, 1.5f}),
                       P("Rotor", S::Parallelogram(3.2f, 0.5f, 0.3f), {0.6f, 2.5f}, 0.1f),
                       P("Skids", S::Trapezoid(2.0f, 1.5f, 0.45f), {0.6f, 0.35f})};
    t["Hot Air Balloon"] = {P("Envelope", S::Drop(2.6f, 3.2f, 12).Rotated(180), {0, 3.1f}, 2.4f),
                            P("Basket", S::Trapezoid(0.9f, 1.2f, 0.8f), {0, 0.4f}, 1.0f),
                            P("Burner", S::Rectangle(0.6f, 0.45f), {0, 1.1f}, 0.5f),
                            P("Sandbag", S::Ellipse(0.55f, 0.7f, 6), {0.8f, 0.6f}, 0.4f)};
    t["Tractor"] = {P("Hood", S::RoundedRectangle(1.9f, 0.9f, 0.25f, 1), {0.5f, 1.1f}, 1.1f),
                    P("Cab", S::House(1.3f, 1.3f, 0.3f), {-0.6f, 1.9f}, 1.1f),
                    P("Big Wheel", S::Ellipse(1.6f, 1.6f, 10), {-0.7f, 0.8f}, 0.5f),
                    P("Exhaust", S::LShape(0.7f, 1.1f, 0.3f).Scaled({-1, 1}), {1.2f, 2.1f}, 0.3f)};
    t["Rocking Horse"] = {P("Body", Around({{-1.5f, 0.75f}, {-1.15f, 0.75f}, {-0.6f, 1.5f}, {0.6f, 1.5f}, {1.15f, 0.75f},
                                            {1.5f, 0.75f}, {1.0f, 1.6f}, {1.2f, 1.9f}, {1.1f, 2.25f}, {0.6f, 2.4f},
                                            {-0.6f, 2.4f}, {-1.1f, 2.25f}, {-1.25f, 1.9f}, {-1.0f, 1.6f}},
                                           {0, 1.6f}),
                            {0, 1.6f}, 0.8f),
                          P("Head", S::Points({{-0.3f, -0.6f}, {0.35f, -0.6f}, {0.45f, 0.2f}, {1.1f, 0.05f}, {1.2f, 0.4f},
                                               {0.45f, 0.8f}, {-0.1f, 0.75f}}),
                            {1.15f, 2.9f}, 0.5f),
                          P("Rocker", Rocker(2.0f, 0.25f, 0.3f, 12), {0, 0.5f}, 1.0f),
                          P("Tail", S::Drop(0.6f, 1.1f, 6).Rotated(120), {-1.5f, 2.1f}, 0.2f)};
    // The band is as wide as the body's widest point, 2 * 1.1 = 2.2, and slightly deeper, 2.1
    // against 2.0. With equal depths, and both centred in depth, their front faces would lie in
    // one plane. The Drum's zigzag follows the same pattern at 2.05 over a shell of 2.0.
    t["Spinning Top"] = {P("Body", S::Points({{0, -1.0f}, {1.1f, 0.1f}, {0.9f, 0.55f}, {-0.9f, 0.55f}, {-1.1f, 0.1f}}),
                           {0, 1.5f}, 2.0f),
                         P("Handle", S::Rectangle(0.45f, 1.0f), {0, 2.5f}, 0.45f),
                         P("Band", S::Ellipse(2.2f, 0.6f, 10), {0, 1.65f}, 2.1f),
                         P("Tip", S::Triangle(0.5f, 0.5f).Rotated(180), {0, 0.3f}, 0.5f)};
    t["Music Box"] = {P("Box", S::RoundedRectangle(2.6f, 1.4f, 0.2f, 1), {0, 0.7f}, 1.8f),
                      P("Lid", S::Trapezoid(2.7f, 2.2f, 0.5f), {0, 1.65f}, 1.8f),
                      P("Crank", S::LShape(0.8f, 0.9f, 0.28f), {1.6f, 0.8f}, 0.2f),
                      P("Dancer", S::Star(5, 0.8f, 0.35f), {0, 2.6f}, 0.2f)};
    t["Drum"] = {P("Shell", S::RoundedRectangle(2.4f, 1.6f, 0.2f, 2), {0, 0.8f}, 2.0f),
                 P("Drum Head", S::Ellipse(2.4f, 0.7f, 12), {0, 1.65f}, 0.1f),
                 P("Stick", S::Diamond(0.45f, 2.0f).Rotated(-35), {0.9f, 2.3f}, 0.15f),
                 P("Zigzag", S::Points({{-1.2f, -0.25f}, {-0.8f, 0.25f}, {-0.4f, -0.25f}, {0, 0.25f}, {0.4f, -0.25f},
                                        {0.8f, 0.25f}, {1.2f, -0.25f}, {1.2f, -0.6f}, {-1.2f, -0.6f}}),
                   {0, 0.9f}, 2.05f)};
    // Stacked with overlaps: the lower bout covers y = 0 to 2.0, the upper 1.55 to 3.05, the neck
    // 2.95 to 4.85 and the headstock 4.75 to 5.45. Changing one height moves the joints on both of
    // its sides.
    t["Guitar"] = {P("Lower Bout", S::Ellipse(2.2f, 2.0f, 12), {0, 1.0f}, 0.6f),
                   P("Upper Bout", S::Ellipse(1.6f, 1.5f, 10), {0, 2.3f}, 0.6f),
                   P("Neck", S::Rectangle(0.45f, 1.9f), {0, 3.9f}, 0.25f),
                   P("Headstock", S::Trapezoid(0.5f, 0.75f, 0.7f), {0, 5.1f}, 0.2f)};
}

// Ten toys of five parts each.
void LateToys(Toys& t) {
    t["Piano"] = {P("Case", S::Points({{-1.6f, -0.6f}, {1.6f, -0.6f}, {1.6f, 0.2f}, {0.6f, 0.6f}, {-0.4f, 0.5f},
                                        {-1.2f, 0.6f}, {-1.6f, 0.3f}}),
                    {0, 1.6f}, 1.6f),
                  P("Lid", S::Parallelogram(2.6f, 0.5f, 0.8f).Rotated(15), {0.2f, 2.5f}, 1.4f),
                  P("Keyboard", S::Rectangle(2.4f, 0.45f), {-0.3f, 1.0f}, 0.6f),
                  P("Leg", S::Trapezoid(0.3f, 0.5f, 1.0f), {-1.3f, 0.5f}, 0.4f),
                  P("Lyre", S::Bell(0.9f, 1.0f, 5), {0.2f, 0.5f}, 0.3f)};
    t["Telescope"] = {P("Tube", S::Trapezoid(1.0f, 0.6f, 3.0f).Rotated(-60), {0.2f, 3.0f}, 1.0f),
                      P("Lens", S::Ellipse(1.2f, 1.2f, 10), {1.5f, 3.8f}, 0.2f),
                      P("Eyepiece", S::Rectangle(0.5f, 0.7f).Rotated(30), {-1.2f, 2.3f}, 0.45f),
                      P("Tripod", S::Points({{-1.2f, -1.0f}, {-0.8f, -1.0f}, {0, 0.2f}, {0.8f, -1.0f}, {1.2f, -1.0f},
                                             {0.2f, 0.9f}, {-0.2f, 0.9f}}),
                        {0, 1.0f}, 1.2f),
                      P("Mount", S::Arch(0.9f, 0.8f, 5), {0, 2.2f}, 0.5f)};
    t["Camera"] = {P("Body", S::RoundedRectangle(2.9f, 1.8f, 0.3f, 2), {0, 1.0f}, 1.2f),
                   P("Lens", S::Ellipse(1.3f, 1.3f, 12), {0.1f, 1.0f}, 0.5f),
                   P("Viewfinder", S::Trapezoid(1.2f, 0.8f, 0.6f), {0, 2.2f}, 0.9f),
                   P("Flash", S::Rectangle(0.7f, 0.45f), {-1.0f, 2.1f}, 0.5f),
                   P("Shutter", S::Ellipse(0.55f, 0.55f, 8), {1.0f, 2.05f}, 0.2f)};
    t["Clock Tower"] = {P("Tower", S::Rectangle(1.6f, 3.2f), {0, 1.6f}, 1.6f),
                        P("Clock Face", S::Ellipse(1.3f, 1.3f, 12), {0, 2.6f}, 0.15f),
                        P("Roof", S::Triangle(2.0f, 1.3f), {0, 3.85f}, 1.8f),
                        P("Hands", S::Arrow(0.25f, 0.55f, 1.0f, 0.4f).Rotated(-30), {0.1f, 2.7f}, 0.1f),
                        P("Bell", S::Bell(0.9f, 0.9f, 6), {0, 4.9f}, 0.6f)};
    t["Fire Truck"] = {P("Tank", S::RoundedRectangle(2.6f, 1.2f, 0.25f, 2), {-0.6f, 1.0f}, 1.4f),
                       P("Cab", S::Points({{-0.7f, -0.7f}, {0.8f, -0.7f}, {0.8f, 0}, {0.4f, 0.7f}, {-0.7f, 0.7f}}),
                         {1.3f, 1.1f}, 1.4f),
                       P("Ladder", S::Parallelogram(2.8f, 0.45f, 0.4f).Rotated(8), {-0.5f, 1.9f}, 0.6f),
                       P("Wheel", S::Ellipse(0.9f, 0.9f, 10), {1.2f, 0.4f}, 0.4f),
                       P("Siren", S::Arch(0.6f, 0.5f, 4), {1.1f, 2.05f}, 0.4f)};
    // The mast stands on the deck: its lower end is 2.3 - 1.5 = 0.8, and the hull's deck is 0.6 +
    // 0.2 = 0.8. The crow's nest is centred on the mast's top at 3.8.
    t["Pirate Ship"] = {P("Hull", S::Points({{-1.5f, -0.6f}, {1.3f, -0.6f}, {2.0f, 0.4f}, {0.9f, 0.2f}, {-1.2f, 0.2f},
                                              {-1.9f, 0.6f}}),
                          {0, 0.6f}, 1.2f),
                        P("Main Sail", S::Points({{-0.9f, -0.8f}, {0.9f, -0.8f}, {1.1f, 0}, {0.9f, 0.8f}, {-0.9f, 0.8f},
                                                  {-0.7f, 0}}),
                          {0, 2.2f}, 0.3f),
                        P("Mast", S::Rectangle(0.35f, 3.0f), {0, 2.3f}, 0.35f),
                        P("Crow's Nest", S::Trapezoid(0.5f, 0.8f, 0.45f), {0, 3.8f}, 0.6f),
                        P("Flag", S::Points({{0, -0.35f}, {1.0f, -0.35f}, {0.7f, 0}, {1.0f, 0.35f}, {0, 0.35f}}),
                          {0.5f, 4.4f}, 0.1f)};
    t["Space Shuttle"] = {P("Orbiter", S::Points({{-0.5f, -1.6f}, {0.5f, -1.6f}, {0.5f, 0.8f}, {0, 1.6f}, {-0.5f, 0.8f}}),
                            {0, 2.0f}, 0.6f),
                          P("Wings", S::Trapezoid(2.6f, 0.8f, 1.2f), {0, 1.0f}, 0.3f),
                          P("Tank", S::Arch(1.3f, 3.8f, 8), {0, 2.2f}, 1.1f),
                          P("Booster", S::Arch(0.5f, 3.2f, 4), {0.95f, 1.9f}, 0.5f),
                          P("Engine Bell", S::Trapezoid(0.9f, 0.5f, 0.5f), {0, 0.15f}, 0.8f)};
    // The quarter turn lays the flame's 1.4 length along x, so it starts at 3.15 - 0.7 = 2.45,
    // just inside the snout's tip at 2.5.
    t["Dragon"] = {P("Body", Around(LeggedBody(1.3f, 0.75f, 1.6f, {{-0.9f, -0.45f}, {0.4f, 0.85f}}, 12), {0, 1.2f}), {0, 1.2f}, 1.2f),
                   P("Head", Around({{0.7f, 2.0f}, {1.2f, 1.7f}, {1.6f, 2.6f}, {2.3f, 2.7f}, {2.5f, 2.95f}, {2.2f, 3.15f},
                                     {1.9f, 3.2f}, {1.75f, 3.55f}, {1.5f, 3.3f}, {1.2f, 3.35f}, {1.0f, 2.7f}},
                                    {1.5f, 2.6f}),
                     {1.5f, 2.6f}, 0.9f),
                   P("Wing", Around({{-0.7f, 2.1f}, {0.5f, 2.1f}, {0.3f, 2.9f}, {-0.1f, 4.0f}, {-0.45f, 3.4f}, {-0.9f, 3.55f},
                                     {-1.1f, 3.0f}, {-1.6f, 3.1f}, {-1.2f, 2.5f}},
                                    {-0.4f, 2.9f}),
                     {-0.4f, 2.9f}, 0.15f),
                   P("Tail", S::Points({{0, -0.3f}, {0, 0.3f}, {-0.8f, 0.1f}, {-1.2f, 0.5f}, {-1.5f, -0.05f}, {-1.2f, -0.5f},
                                        {-0.8f, -0.15f}}),
                     {-1.3f, 1.3f}, 0.5f),
                   P("Flame", S::Drop(0.8f, 1.4f, 8).Rotated(-90), {3.15f, 2.9f}, 0.2f)};
    t["Unicorn"] = {P("Body", Around(LeggedBody(1.25f, 0.65f, 1.5f, {{-0.95f, -0.55f}, {0.45f, 0.85f}}, 12), {0, 1.1f}),
                      {0, 1.1f}, 1.0f),
                    P("Head", S::Points({{-0.35f, -0.7f}, {0.35f, -0.7f}, {0.5f, 0.1f}, {1.1f, -0.05f}, {1.2f, 0.35f},
                                         {0.5f, 0.8f}, {-0.15f, 0.75f}}),
                      {1.2f, 2.5f}, 0.6f),
                    P("Horn", S::Triangle(0.4f, 1.2f).Rotated(-25), {1.25f, 3.6f}, 0.3f),
                    P("Mane", S::Cloud(1.6f, 0.7f, 4, 4).Rotated(75), {0.7f, 2.8f}, 0.3f),
                    P("Tail", S::Drop(0.7f, 1.4f, 7).Rotated(140), {-1.5f, 1.6f}, 0.2f)};
    // The body is sampled as a circle and stretched afterwards, so its tufts are given in
    // unstretched units: their height of 0.8 ends up at 1.04. The stretched circle is 2.6 tall,
    // which puts its base at y = 0 for a centre of 1.3. The face's side lobes and the eyes both
    // sit at y = 2.1, so they should move together.
    t["Owl"] = {P("Body", RoundWithBumps(1.0f, {{{-0.62f, 0.8f}, 0.26f}, {{0.62f, 0.8f}, 0.26f}}, 40).Scaled({1, 1.3f}), {0, 1.3f}, 1.4f),
                P("Face", RoundWithBumps(0.4f, {{{-0.4f, 0.05f}, 0.42f}, {{0.4f, 0.05f}, 0.42f}}, 36), {0, 2.05f}, 0.2f),
                P("Eye", Spectacles(0.31f, 0.27f, 0.06f, 10), {0, 2.1f}, 0.1f),
                P("Wing", S::Drop(0.8f, 1.8f, 8).Rotated(170), {-1.0f, 1.2f}, 0.4f),
                P("Beak", S::Diamond(0.35f, 0.5f), {0, 1.75f}, 0.3f)};
}

// Eight toys of six parts each.
void FinalToys(Toys& t) {
    t["Penguin"] = {P("Body", S::Ellipse(1.9f, 3.0f, 12), {0, 1.6f}, 1.5f),
                    P("Belly", S::Ellipse(1.3f, 2.2f, 12), {0, 1.3f}, 0.1f),
                    P("Flipper", S::Drop(0.5f, 1.5f, 7).Rotated(165), {-1.0f, 1.6f}, 0.25f),
                    P("Feet", S::Cloud(1.4f, 0.4f, 3, 4), {0, 0.1f}, 0.8f),
                    P("Beak", S::Triangle(0.5f, 0.45f).Rotated(-90), {0.3f, 2.6f}, 0.3f),
                    P("Eye", S::Ellipse(0.4f, 0.45f, 8), {0.35f, 2.85f}, 0.1f)};
    t["Elephant"] = {P("Body", S::Ellipse(2.8f, 1.8f, 12), {-0.3f, 1.6f}, 1.8f),
                     P("Head", S::Ellipse(1.5f, 1.4f, 10), {1.2f, 2.3f}, 1.2f),
                     P("Ear", S::Heart(1.3f, 14).Rotated(-100), {0.8f, 2.3f}, 0.15f),
                     P("Trunk", S::Points({{-0.25f, 0.6f}, {0.25f, 0.6f}, {0.3f, -0.3f}, {0.6f, -0.6f}, {0.5f, -0.85f},
                                           {0.05f, -0.5f}, {-0.2f, -0.1f}}),
                       {1.8f, 1.5f}, 0.4f),
                     P("Leg", S::Rectangle(0.55f, 1.0f), {-1.0f, 0.5f}, 0.55f),
                     P("Tail", S::Drop(0.35f, 0.9f, 5).Rotated(150), {-1.8f, 1.7f}, 0.1f)};
    // The leg part is one outline with both legs, joined by a bar from y = 1.6 to 2.0. The body's
    // lower edge is at 2.3 - 0.6 = 1.7, so the bar runs up into it.
    t["Giraffe"] = {P("Body", S::Ellipse(2.4f, 1.2f, 14), {-0.2f, 2.3f}, 1.0f),
                    P("Neck", S::Parallelogram(0.55f, 2.2f, 0.9f), {0.8f, 3.3f}, 0.5f),
                    P("Head", S::Points({{-0.3f, -0.3f}, {0.2f, -0.35f}, {0.75f, -0.2f}, {0.8f, 0.1f}, {0.2f, 0.3f},
                                         {-0.3f, 0.35f}}),
                      {1.3f, 4.5f}, 0.45f),
                    P("Leg", Around({{-1.2f, 0}, {-0.85f, 0}, {-0.85f, 1.6f}, {0.45f, 1.6f}, {0.45f, 0}, {0.8f, 0}, {0.8f, 2.0f},
                                     {-1.2f, 2.0f}},
                                    {-0.2f, 1.0f}),
                      {-0.2f, 1.0f}, 0.8f),
                    P("Ossicone", S::Arch(0.3f, 0.55f, 4), {1.1f, 4.95f}, 0.2f),
                    P("Spot", S::Cloud(0.9f, 0.6f, 3, 4), {-0.4f, 2.1f}, 0.05f)};
    t["Whale"] = {P("Body", S::Points({{-1.6f, -0.3f}, {-0.6f, -0.9f}, {0.8f, -0.9f}, {1.7f, -0.3f}, {1.8f, 0.3f},
                                        {1.2f, 0.8f}, {-0.2f, 0.8f}, {-1.6f, 0.25f}}),
                    {0, 1.2f}, 1.6f),
                  P("Fluke", S::Points({{0.3f, -0.25f}, {0.3f, 0.25f}, {-0.4f, 0.7f}, {-0.6f, 0.5f}, {-0.35f, 0},
                                        {-0.6f, -0.5f}, {-0.4f, -0.7f}}),
                    {-1.9f, 1.5f}, 0.2f),
                  P("Fin", S::Drop(0.5f, 1.1f, 6).Rotated(200), {0.3f, 0.5f}, 0.15f),
                  P("Spout", S::Cloud(1.2f, 0.6f, 3, 4), {1.0f, 2.6f}, 0.3f),
                  P("Belly", S::Ellipse(2.2f, 0.6f, 12), {0.2f, 0.6f}, 0.1f),
                  P("Eye", S::Ellipse(0.35f, 0.35f, 8), {1.2f, 1.3f}, 0.1f)};
    t["Crown"] = {P("Band", S::RoundedRectangle(2.8f, 0.8f, 0.2f, 2), {0, 0.4f}, 2.0f),
                  P("Points", S::Points({{-1.4f, -0.5f}, {1.4f, -0.5f}, {1.5f, 0.7f}, {0.8f, 0.05f}, {0.4f, 0.9f},
                                         {0, 0.1f}, {-0.4f, 0.9f}, {-0.8f, 0.05f}, {-1.5f, 0.7f}}),
                    {0, 1.3f}, 2.0f),
                  P("Gem", S::Diamond(0.6f, 0.8f), {0, 0.4f}, 0.15f),
                  P("Cross", S::Cross(0.8f, 0.25f), {0, 2.5f}, 0.2f),
                  P("Jewel", S::Star(6, 0.45f, 0.25f), {0.9f, 0.4f}, 0.1f),
                  P("Orb", S::Ellipse(0.6f, 0.6f, 10), {0, 2.0f}, 0.6f)};
    // Scaling the arch by 0.6 in y makes the lid 0.96 high, from 1.42 to 2.38, which overlaps the
    // box's top at 1.5. The strap runs from 0 to 2.4 across both, and its depth of 1.85 exceeds
    // their 1.8.
    t["Treasure Chest"] = {P("Box", S::Rectangle(2.8f, 1.5f), {0, 0.75f}, 1.8f),
                           P("Lid", S::Arch(2.8f, 1.6f, 8).Scaled({1, 0.6f}), {0, 1.9f}, 1.8f),
                           P("Lock", S::Shield(0.6f, 0.8f, 3), {0, 1.45f}, 0.2f),
                           P("Strap", S::Rectangle(0.35f, 2.4f), {-0.9f, 1.2f}, 1.85f),
                           P("Gem", S::Diamond(0.5f, 0.7f), {0, 2.3f}, 0.15f),
                           P("Coin", S::Ellipse(0.6f, 0.6f, 10), {1.7f, 0.3f}, 0.1f)};
    t["Trophy"] = {P("Cup", S::Points({{-0.3f, -0.9f}, {0.3f, -0.9f}, {0.9f, -0.5f}, {1.2f, 0.1f}, {1.2f, 0.9f},
                                        {-1.2f, 0.9f}, {-1.2f, 0.1f}, {-0.9f, -0.5f}}),
                     {0, 2.8f}, 1.6f),
                   P("Handle", S::Crescent(1.0f, 0.25f, 8).Rotated(0), {1.3f, 3.0f}, 0.2f),
                   P("Stem", S::Trapezoid(0.4f, 0.25f, 0.9f), {0, 1.5f}, 0.3f),
                   P("Base", S::Trapezoid(1.6f, 1.0f, 0.6f), {0, 0.3f}, 1.2f),
                   P("Star", S::Star(5, 0.5f, 0.22f), {0, 2.9f}, 0.1f),
                   P("Plaque", S::RoundedRectangle(0.9f, 0.35f, 0.1f, 1), {0, 0.3f}, 0.05f)};
    // Both wings are a single outline whose second half mirrors the first in reverse order. A
    // change to one point needs the same change, with x negated, at the matching place from the
    // other end.
    t["Phoenix"] = {P("Body", S::Drop(1.0f, 2.0f, 9), {0, 2.0f}, 0.9f),
                    P("Wing", Around({{0.3f, 2.2f}, {1.9f, 3.3f}, {1.55f, 3.35f}, {1.9f, 3.75f}, {1.4f, 3.7f}, {1.5f, 4.15f}, {0.9f, 3.7f},
                                      {0.2f, 2.9f}, {-0.2f, 2.9f}, {-0.9f, 3.7f}, {-1.5f, 4.15f}, {-1.4f, 3.7f}, {-1.9f, 3.75f},
                                      {-1.55f, 3.35f}, {-1.9f, 3.3f}, {-0.3f, 2.2f}},
                                     {0, 3.0f}),
                      {0, 3.0f}, 0.7f),
                    P("Tail", S::Points({{0.2f, 0.4f}, {-0.2f, 0.4f}, {-0.7f, -0.6f}, {-0.3f, -0.4f}, {0, -1.0f},
                                         {0.3f, -0.4f}, {0.7f, -0.6f}}),
                      {0, 0.55f}, 0.2f),
                    P("Head", S::Points({{-0.3f, -0.3f}, {0.3f, -0.25f}, {0.7f, 0}, {0.3f, 0.1f}, {0.2f, 0.35f}, {-0.25f, 0.3f}}),
                      {0.1f, 3.25f}, 0.5f),
                    P("Crest", S::Star(4, 0.45f, 0.18f), {0, 2.1f}, 0.1f),
                    P("Flame", S::Drop(0.6f, 1.0f, 8), {0, 3.95f}, 0.2f)};
}

// Six toys of three to five parts, two for each count.
void DailyToys(Toys& t) {
    // The tail's wave is fitted to its length: 3.93 * 1.6 is about 2 pi, one full wave, so both
    // its ends lie at x = 0. The bow's x comes from the same curve, since 0.3 * sin(3.93 * 0.85)
    // is about -0.06 at its height of 0.85. Changing the wave or the amplitude means working out
    // the bow's x again.
    t["Kite"] = {P("Sail", S::Diamond(2.0f, 3.0f), {0, 3.0f}, 0.1f),
                 P("Bow", S::Points({{-0.6f, -0.35f}, {0, -0.1f}, {0.6f, -0.35f}, {0.6f, 0.35f}, {0, 0.1f}, {-0.6f, 0.35f}}),
                   {-0.06f, 0.85f}, 0.1f),
                 P("Tail", Around(Ribbon(0.3f, 3.93f, 0.09f, 1.6f, 16), {0, 0.8f}), {0, 0.8f}, 0.1f)};
    // The string starts at y = 1.3, well inside the disc, which reaches up to 2.3, so its lower
    // end doesn't show as a cut edge. The hub is deeper than the disc, 0.9 against 0.7.
    t["Yo-yo"] = {P("Disc", S::Ellipse(2.2f, 2.2f, 24), {0, 1.2f}, 0.7f),
                  P("Hub", S::Ellipse(0.9f, 0.9f, 16), {0, 1.2f}, 0.9f),
                  P("String Loop", Around(StringWithLoop(0.1f, {0, 1.3f}, {0, 3.5f}, 0.3f, 12), {0, 2.4f}), {0, 2.4f}, 0.05f)};
    t["Snow Globe"] = {P("Globe", S::Ellipse(2.4f, 2.4f, 12), {0, 2.0f}, 2.4f),
                       P("Base", S::Trapezoid(2.2f, 1.7f, 0.7f), {0, 0.35f}, 1.8f),
                       P("Tree", S::Points({{-0.15f, -0.8f}, {0.15f, -0.8f}, {0.15f, -0.6f}, {0.7f, -0.6f}, {0.3f, -0.1f},
                                            {0.5f, -0.1f}, {0, 0.8f}, {-0.5f, -0.1f}, {-0.3f, -0.1f}, {-0.7f, -0.6f},
                                            {-0.15f, -0.6f}}),
                         {0, 1.9f}, 0.3f),
                       P("Snowflake", S::Star(6, 0.5f, 0.2f), {0.6f, 2.7f}, 0.05f)};
    t["Paper Crane"] = {P("Body", S::Diamond(1.8f, 1.2f), {0, 1.2f}, 0.8f),
                        P("Wing", S::Points({{-0.9f, -0.4f}, {0.9f, -0.4f}, {0.2f, 1.1f}}), {0, 2.1f}, 0.05f),
                        P("Neck", S::Parallelogram(0.35f, 1.4f, 0.8f), {1.1f, 1.8f}, 0.1f),
                        P("Tail", S::Triangle(0.5f, 1.3f).Rotated(40), {-1.1f, 1.8f}, 0.1f)};
    // The spring starts at 2.6 - 0.8 = 1.8, the top of the box, and ends at 3.4, just inside the
    // head, which begins at 3.3.
    t["Jack-in-the-Box"] = {P("Box", S::Rectangle(2.0f, 1.8f), {0, 0.9f}, 2.0f),
                            P("Lid", S::Parallelogram(2.0f, 0.35f, 0.6f).Rotated(-30), {-1.2f, 2.3f}, 2.0f),
                            P("Spring", S::Points({{0, -0.8f}, {0.4f, -0.8f}, {0, -0.4f}, {0.4f, 0}, {0, 0.4f}, {0.4f, 0.8f},
                                                   {0, 0.8f}, {-0.4f, 0.4f}, {0, 0}, {-0.4f, -0.4f}}),
                              {0, 2.6f}, 0.4f),
                            P("Head", S::Ellipse(1.0f, 1.0f, 10), {0, 3.8f}, 0.9f),
                            P("Hat", S::Star(3, 0.7f, 0.3f), {0, 4.6f}, 0.6f)};
    // The canopy's lower edge alternates between -0.5 and -0.3 to make scallops. The pole runs
    // from the platform's top at 0.6 to 3.6, a little above the middle scallop at 3.5.
    t["Carousel"] = {P("Canopy", S::Points({{-1.8f, -0.3f}, {-1.2f, -0.5f}, {-0.6f, -0.3f}, {0, -0.5f}, {0.6f, -0.3f},
                                            {1.2f, -0.5f}, {1.8f, -0.3f}, {0, 0.9f}}),
                       {0, 4.0f}, 2.8f),
                     P("Platform", S::RoundedRectangle(3.4f, 0.6f, 0.25f, 2), {0, 0.3f}, 2.8f),
                     P("Pole", S::Rectangle(0.3f, 3.0f), {0, 2.1f}, 0.3f),
                     P("Horse", S::Points({{-0.8f, -0.3f}, {0.6f, -0.3f}, {0.7f, 0.2f}, {1.0f, 0.6f}, {0.7f, 0.8f},
                                           {0.4f, 0.3f}, {-0.8f, 0.3f}}),
                       {0, 1.8f}, 0.4f),
                     P("Pennant", S::Triangle(0.5f, 0.9f).Rotated(-90), {0.3f, 5.1f}, 0.05f)};
}

// The map is built on the first call and kept for the rest of the program; C++ guarantees that a
// local static is initialised once even when several threads arrive together. As it is const
// afterwards, references to its entries stay valid.
const Toys& All() {
    static const Toys toys = [] {
        Toys t;
        EarlyToys(t);
        MiddleToys(t);
        LateToys(t);
        FinalToys(t);
        DailyToys(t);
        return t;
    }();
    return toys;
}

}  // namespace

// The match is exact, including case and punctuation, as in "Yo-yo". An unknown name gives a
// shared empty list, not an error, so callers have to check for empty. Using find rather than the
// index operator leaves the map unchanged. The returned reference points into static storage and
// needs no copy to outlive the call.
const std::vector<PartOutline>& ToyOutlines::Parts(const std::string& toyName) {
    static const std::vector<PartOutline> none;
    const auto it = All().find(toyName);
    return it == All().end() ? none : it->second;
}

// Names come out in the map's sorted order, not in that of the tables: "Biplane" is first although
// "Rocket" is entered first. The list is a fresh copy that the caller may change.
std::vector<std::string> ToyOutlines::ToyNames() {
    std::vector<std::string> names;
    for (const auto& [name, parts] : All()) names.push_back(name);
    return names;
}

}  // namespace nf::content
