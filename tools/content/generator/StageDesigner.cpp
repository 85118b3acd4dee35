/*
 * Generates a stage's waypoint graph from a part outline, a difficulty and a seed. Design fits the
 * outline to the board, makes its corners the first waypoints, adds the start and the ring of
 * sides, and then hangs slits, dead ends and shortcuts on the corners. Those extras are tried at
 * random and kept when CanAdd accepts them against everything placed so far, so the order of the
 * steps shapes the result. Corner i of the outline is waypoint i throughout, and later waypoints
 * are appended behind the corners.
 */
#include "tools/content/generator/StageDesigner.h"

#include <algorithm>
#include <cmath>

#include "tools/content/generator/BoardLayout.h"
#include "tools/content/generator/DeterministicRandom.h"

namespace nf::content {

namespace {

// Neither vector may have zero length, as normalising it would give NaN.
float AngleBetween(const Vector2& a, const Vector2& b) {
    const float c = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f);
    return std::acos(c) * 180.0f / 3.14159265f;
}

Vector2 Turn(const Vector2& v, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The outline scaled to fill the outline box, corners too close together merged.
Polygon Fit(const Polygon& outline) {
    const Vector2 size = outline.Max() - outline.Min();
    // The smaller ratio keeps the proportions and fits both sides: a 2 by 4 outline in a 3 by 3
    // box gives min(1.5, 0.75) = 0.75 and becomes 1.5 by 3. The offset below then puts its middle
    // on the box's centre.
    const float scale = std::min(BoardLayout::kOutlineSize.x / size.x, BoardLayout::kOutlineSize.y / size.y);
    const Vector2 middle = (outline.Min() + outline.Max()) * 0.5f;
    return outline.Transformed(scale, BoardLayout::kOutlineCentre - middle * scale)
        .WithoutCloseCorners(BoardLayout::kMinEdgeLength)
        .CounterClockwise();
}

}  // namespace

// One dead end from 0.08, two from about 0.39 and three from about 0.71. A difficulty of 0.5 gives
// 1 + int(1.344) = 2 dead ends, one shortcut, one slit and a second approach. These are upper
// limits, since the placing loops may run out of tries.
int StageDesigner::DeadEndCount(float d) { return d < 0.08f ? 0 : std::min(3, 1 + static_cast<int>((d - 0.08f) * 3.2f)); }
int StageDesigner::ShortcutCount(float d) { return d < 0.4f ? 0 : d < 0.75f ? 1 : 2; }
int StageDesigner::SlitCount(float d) { return d < 0.25f ? 0 : d < 0.65f ? 1 : 2; }
bool StageDesigner::HasSecondApproach(float d) { return d >= 0.5f; }

// Returns the design, or a message naming what is wrong with the part.
std::variant<StageDesign, std::string> StageDesigner::Design(const Request& request) {
    if (!request.part) return std::string("no part outline");
    StageDesign design;
    design.outline = Fit(request.part->outline);
    const Polygon& outline = design.outline;
    if (outline.size() < 3) return "outline of " + request.part->name + " has fewer than 3 corners after fitting";
    if (!outline.IsSimple()) return "outline of " + request.part->name + " crosses itself";

    // All random steps draw from this one seeded sequence, so the same request gives the same
    // stage. Adding, removing or reordering a draw changes the stages made from existing seeds.
    DeterministicRandom random(request.seed);
    StageDesigner designer(design, random);
    for (const Vector2& p : outline.points()) designer.AddWaypoint(p);
    designer.m_Corners = static_cast<int>(outline.size());
    const float smallest = design.SmallestAngle();
    if (smallest < 15.0f)
        return "outline of " + request.part->name + " has a corner of " + std::to_string(smallest) + " degrees";

    designer.AddApproach(false);
    // The remainder closes the ring: four corners give 0-1, 1-2, 2-3 and 3-0. The sides must be in
    // the list before the steps below, because CanAdd tests new edges against it.
    for (int i = 0; i < designer.m_Corners; ++i) design.edges.push_back({i, (i + 1) % designer.m_Corners, true});
    const float d = request.difficulty;
    if (HasSecondApproach(d)) designer.AddApproach(true);
    designer.AddSlits(SlitCount(d));
    designer.AddDeadEnds(DeadEndCount(d));
    designer.AddShortcuts(ShortcutCount(d));
    // Drawn last, so asking for a key leaves the rest of the stage as it was for the same seed.
    if (request.hasKey) designer.PlaceKey();
    return design;
}

int StageDesigner::AddWaypoint(const Vector2& p) {
    m_Design.waypoints.push_back(p);
    return static_cast<int>(m_Design.waypoints.size()) - 1;
}

bool StageDesigner::InsidePlayArea(const Vector2& p) const {
    return p.x >= BoardLayout::kPlayMin.x && p.x <= BoardLayout::kPlayMax.x && p.y >= BoardLayout::kPlayMin.y &&
           p.y <= BoardLayout::kPlayMax.y;
}

// Tells whether an edge from waypoint `from` to the point `to` keeps the board's spacing rules.
// `toIndex` is the waypoint already at `to`, or -1 for a point that is yet to be added.
bool StageDesigner::CanAdd(int from, const Vector2& to, int toIndex) const {
    const std::vector<Vector2>& w = m_Design.waypoints;
    const Vector2& a = w[static_cast<std::size_t>(from)];
    if (!InsidePlayArea(to) || glm::distance(a, to) < BoardLayout::kMinEdgeLength) return false;
    for (const StageDesign::Edge& e : m_Design.edges) {
        const Vector2& c = w[static_cast<std::size_t>(e.a)];
        const Vector2& d = w[static_cast<std::size_t>(e.b)];
        const bool touchesFrom = e.a == from || e.b == from;
        const bool touchesTo = toIndex >= 0 && (e.a == toIndex || e.b == toIndex);
        if ((e.a == from && e.b == toIndex) || (e.b == from && e.a == toIndex)) return false;
        // Edges that share an end with the new one meet it there anyway, so they are held to the
        // minimum angle below instead of the crossing test.
        if (!touchesFrom && !touchesTo && Polygon::SegmentsIntersect(a, to, c, d)) return false;
        // A new end point keeps its distance from every edge.
        if (toIndex < 0 && Polygon::SegmentDistance(to, c, d) < BoardLayout::kClearance) return false;
        if (touchesFrom) {
            const Vector2 other = e.a == from ? d : c;
            if (AngleBetween(other - a, to - a) < BoardLayout::kMinAngleDegrees) return false;
        }
        if (touchesTo) {
            const Vector2 other = e.a == toIndex ? d : c;
            if (AngleBetween(other - to, a - to) < BoardLayout::kMinAngleDegrees) return false;
        }
    }
    // The new edge passes no other waypoint closely.
    for (std::size_t i = 0; i < w.size(); ++i) {
        // The edge's own ends are at distance zero from it and would otherwise refuse every edge.
        if (static_cast<int>(i) == from || static_cast<int>(i) == toIndex) continue;
        if (Polygon::SegmentDistance(w[i], a, to) < BoardLayout::kClearance) return false;
    }
    return true;
}

Vector2 StageDesigner::OutwardAt(int corner) const {
    const Polygon& outline = m_Design.outline;
    const Vector2& v = outline[static_cast<std::size_t>(corner)];
    const Vector2 toPrev = glm::normalize(outline.At(corner - 1) - v);
    const Vector2 toNext = glm::normalize(outline.At(corner + 1) - v);
    // The sum of the two unit directions halves the corner. For a corner at (0, 0) with neighbours
    // at (1, 0) and (0, 1) it is (1, 1), so outward is (-0.71, -0.71). On a nearly straight side
    // the sum vanishes, and the right-hand normal is used, which points out of a counter-clockwise
    // outline.
    Vector2 sum = toPrev + toNext;
    Vector2 out = glm::length(sum) < 1e-4f ? Vector2(toNext.y, -toNext.x) : -glm::normalize(sum);
    // At a corner that bends inward the halving line lies outside the shape, so its opposite
    // points in; a probe 0.05 away finds this and flips the direction.
    if (outline.Contains(v + out * 0.05f)) out = -out;
    return out;
}

void StageDesigner::AddApproach(bool second) {
    // The start lies below the shape; it joins the lowest corner (and, on harder stages, another one).
    const Polygon& outline = m_Design.outline;
    if (!second) {
        int lowest = 0;
        for (int i = 1; i < m_Corners; ++i) {
            const Vector2& p = outline[static_cast<std::size_t>(i)];
            const Vector2& best = outline[static_cast<std::size_t>(lowest)];
            // Corners level within 0.0001 count as equally low, and the left one wins, so rounding
            // doesn't decide the choice.
            if (p.y < best.y - 1e-4f || (std::abs(p.y - best.y) <= 1e-4f && p.x < best.x)) lowest = i;
        }
        const Vector2 corner = outline[static_cast<std::size_t>(lowest)];
        // The start lies one unit below the corner, or less where room is short: a corner 0.6
        // above the play area's lower edge gets a drop of 0.55 and leaves 0.05 free.
        const float drop = std::min(1.0f, corner.y - BoardLayout::kPlayMin.y - 0.05f);
        m_Design.begin = AddWaypoint({corner.x, corner.y - drop});
        m_Design.edges.push_back({m_Design.begin, lowest, false});
        return;
    }
    const Vector2 start = m_Design.waypoints[static_cast<std::size_t>(m_Design.begin)];
    std::vector<int> order;
    for (int i = 0; i < m_Corners; ++i) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return glm::distance(outline[static_cast<std::size_t>(a)], start) <
               glm::distance(outline[static_cast<std::size_t>(b)], start);
    });
    // Nearest corner first. CanAdd refuses the one the start is already joined to; if no other
    // passes, the stage keeps a single approach.
    for (const int corner : order)
        if (CanAdd(m_Design.begin, outline[static_cast<std::size_t>(corner)], corner)) {
            m_Design.edges.push_back({m_Design.begin, corner, false});
            return;
        }
}

void StageDesigner::AddDeadEnds(int count) {
    // The limit on tries ends the loop on a crowded board, possibly with fewer dead ends than
    // asked for.
    for (int added = 0, tries = 0; added < count && tries < 40; ++tries) {
        const int corner = m_Random.Range(0, m_Corners);
        const Vector2& v = m_Design.waypoints[static_cast<std::size_t>(corner)];
        const Vector2 dir = Turn(OutwardAt(corner), m_Random.Range(-25.0f, 25.0f));
        const Vector2 end = v + dir * m_Random.Range(0.55f, 0.9f);
        if (!CanAdd(corner, end, -1)) continue;
        // `v` refers into the waypoint list, which may move in memory when it grows, so it must
        // not be read after this call.
        const int w = AddWaypoint(end);
        m_Design.edges.push_back({corner, w, false});
        ++added;
    }
}

void StageDesigner::AddSlits(int count) {
    const Polygon& outline = m_Design.outline;
    for (int added = 0, tries = 0; added < count && tries < 40; ++tries) {
        const int corner = m_Random.Range(0, m_Corners);
        const Vector2& v = m_Design.waypoints[static_cast<std::size_t>(corner)];
        // A slit is a dead end turned inward, but it has to be cut to win. Its end must lie inside
        // the outline as well as pass CanAdd.
        const Vector2 dir = Turn(-OutwardAt(corner), m_Random.Range(-15.0f, 15.0f));
        const Vector2 end = v + dir * m_Random.Range(0.5f, 0.85f);
        if (!outline.Contains(end) || !CanAdd(corner, end, -1)) continue;
        const int w = AddWaypoint(end);
        m_Design.edges.push_back({corner, w, true});
        ++added;
    }
}

void StageDesigner::AddShortcuts(int count) {
    const Polygon& outline = m_Design.outline;
    for (int added = 0, tries = 0; added < count && tries < 60; ++tries) {
        const int a = m_Random.Range(0, m_Corners);
        const int b = m_Random.Range(0, m_Corners);
        const int gap = std::abs(a - b);
        // Skips a corner paired with itself (gap 0) and neighbours, which a side already joins.
        // With five corners, 0 and 4 have gap 4, above the limit of 3, because they meet across
        // the end of the list. A triangle has no valid pair.
        if (gap < 2 || gap > m_Corners - 2) continue;
        const Vector2& pa = m_Design.waypoints[static_cast<std::size_t>(a)];
        const Vector2& pb = m_Design.waypoints[static_cast<std::size_t>(b)];
        // The midpoint test refuses lines that run outside the shape across a hollow, which cross
        // no side and would pass CanAdd.
        if (!outline.Contains((pa + pb) * 0.5f) || !CanAdd(a, pb, b)) continue;
        m_Design.edges.push_back({a, b, false});
        ++added;
    }
}

void StageDesigner::PlaceKey() {
    // On an outline side, which every win passes.
    const int side = m_Random.Range(0, m_Corners);
    const Vector2& a = m_Design.waypoints[static_cast<std::size_t>(side)];
    // The last side ends at corner 0, hence the remainder.
    const Vector2& b = m_Design.waypoints[static_cast<std::size_t>((side + 1) % m_Corners)];
    m_Design.key = (a + b) * 0.5f;
}

}  // namespace nf::content
