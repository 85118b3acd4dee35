#include "app/autoplay/DragRoute.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "app/autoplay/LevelReading.h"

namespace nf {

namespace {

// The smallest lead, in parts of the drag's length, by which the wanted edge must win the choice.
constexpr float kMargin = 0.03f;

bool Valid(const LevelReading& level, int waypoint) {
    return waypoint >= 0 && waypoint < static_cast<int>(level.points.size());
}

const std::vector<LevelReading::Link>& Links(const LevelReading& level, int at) {
    return level.links[static_cast<std::size_t>(at)];
}

Vector2 Point(const LevelReading& level, int waypoint) { return level.points[static_cast<std::size_t>(waypoint)]; }

// The choice step's value of link i for a unit drag d: the component of d along it, halved for an edge
// already cut; only neighbours with a positive component qualify.
float Score(const LevelReading& level, int at, std::size_t i, const Vector2& d) {
    const LevelReading::Link& link = Links(level, at)[i];
    if (!Valid(level, link.waypoint)) return 0;
    const Vector2 u = Point(level, link.waypoint) - Point(level, at);
    const float length = glm::length(u);
    if (length <= 0) return 0;
    const float along = glm::dot(d, u / length);
    if (along <= 0) return 0;
    return level.EdgeDone(link.edge) ? along * 0.5f : along;
}

// Picking i instead of `index` changes nothing when it is the same kind of edge to the same waypoint.
bool SameChoice(const LevelReading& level, int at, std::size_t i, std::size_t index) {
    const LevelReading::Link& a = Links(level, at)[i];
    const LevelReading::Link& b = Links(level, at)[index];
    const auto edgeCount = static_cast<int>(level.edges.size());
    if (a.waypoint != b.waypoint || a.edge < 0 || b.edge < 0 || a.edge >= edgeCount || b.edge >= edgeCount) return false;
    const LevelReading::EdgeState& ea = level.edges[static_cast<std::size_t>(a.edge)];
    const LevelReading::EdgeState& eb = level.edges[static_cast<std::size_t>(b.edge)];
    return ea.toCut == eb.toCut && ea.done == eb.done;
}

}  // namespace

std::optional<Vector2> DragRoute::DragFor(const LevelReading& level, int at, int index) {
    if (!Valid(level, at) || index < 0 || index >= static_cast<int>(Links(level, at).size())) return std::nullopt;
    const auto wanted = static_cast<std::size_t>(index);
    const int neighbour = Links(level, at)[wanted].waypoint;
    if (!Valid(level, neighbour) || Point(level, neighbour) == Point(level, at)) return std::nullopt;
    const Vector2 u = glm::normalize(Point(level, neighbour) - Point(level, at));
    std::optional<Vector2> best;
    float bestLead = kMargin;
    for (int degrees = -85; degrees <= 85; ++degrees) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        const Vector2 d(u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a));
        const float mine = Score(level, at, wanted, d);
        float rival = 0;
        for (std::size_t i = 0; i < Links(level, at).size(); ++i)
            if (i != wanted && !SameChoice(level, at, i, wanted)) rival = std::max(rival, Score(level, at, i, d));
        // Earlier entries win ties, so a rival listed before must be beaten clearly as well.
        if (mine - rival > bestLead) {
            bestLead = mine - rival;
            best = d;
        }
    }
    return best;
}

std::optional<int> DragRoute::NextEdge(const LevelReading& level, int from) {
    if (!Valid(level, from)) return std::nullopt;
    // Dijkstra over the links that can be picked, with the first link of each way kept.
    std::map<int, float> distance{{from, 0.0f}};
    std::map<int, int> firstLink{{from, -1}};
    std::set<std::pair<float, int>> open{{0.0f, from}};
    std::set<int> closed;
    float bestTotal = std::numeric_limits<float>::max();
    std::optional<int> best;
    while (!open.empty()) {
        const auto [d, w] = *open.begin();
        open.erase(open.begin());
        if (!closed.insert(w).second || d >= bestTotal) continue;
        for (std::size_t i = 0; i < Links(level, w).size(); ++i) {
            const LevelReading::Link& link = Links(level, w)[i];
            if (!Valid(level, link.waypoint) || !DragFor(level, w, static_cast<int>(i))) continue;
            const float total = d + glm::distance(Point(level, w), Point(level, link.waypoint));
            const int first = w == from ? static_cast<int>(i) : firstLink[w];
            if (level.EdgeOpen(link.edge) && total < bestTotal) {
                bestTotal = total;
                best = first;
            }
            const auto known = distance.find(link.waypoint);
            if (known == distance.end() || total < known->second) {
                distance[link.waypoint] = total;
                firstLink[link.waypoint] = first;
                open.insert({total, link.waypoint});
            }
        }
    }
    return best;
}

}  // namespace nf
