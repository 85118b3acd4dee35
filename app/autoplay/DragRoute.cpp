#include "app/autoplay/DragRoute.h"

#include <limits>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "gameplay/Edge.h"
#include "gameplay/Waypoint.h"

namespace nf {

namespace {

// The smallest lead, in parts of the drag's length, by which the wanted edge must win the choice.
constexpr float kMargin = 0.03f;

Vector2 BoardPoint(const Waypoint& w) {
    const Vector3 p = w.transform().position();
    return {p.x, p.z};
}

bool Done(const Waypoint& at, std::size_t i) { return i < at.edge.size() && at.edge[i] && at.edge[i]->isEdgeDone; }

// The choice step's value of neighbour i for a unit drag d: the component of d along it, halved for an
// edge already cut; only neighbours with a positive component qualify.
float Score(const Waypoint& at, std::size_t i, const Vector2& d) {
    if (!at.adj[i]) return 0;
    const Vector2 u = BoardPoint(*at.adj[i]) - BoardPoint(at);
    const float length = glm::length(u);
    if (length <= 0) return 0;
    const float along = glm::dot(d, u / length);
    if (along <= 0) return 0;
    return Done(at, i) ? along * 0.5f : along;
}

// Picking i instead of `index` changes nothing when it is the same kind of edge to the same waypoint.
bool SameChoice(const Waypoint& at, std::size_t i, std::size_t index) {
    const Edge* a = i < at.edge.size() ? at.edge[i].Get() : nullptr;
    const Edge* b = index < at.edge.size() ? at.edge[index].Get() : nullptr;
    return at.adj[i].Get() == at.adj[index].Get() && a && b && a->isEdgeWin == b->isEdgeWin && a->isEdgeDone == b->isEdgeDone;
}

bool Open(const Waypoint& at, std::size_t i) {
    const Edge* e = i < at.edge.size() ? at.edge[i].Get() : nullptr;
    return e && e->isEdgeWin && !e->isEdgeDone;
}

}  // namespace

std::optional<Vector2> DragRoute::DragFor(const Waypoint& at, int index) {
    const auto wanted = static_cast<std::size_t>(index);
    if (index < 0 || wanted >= at.adj.size() || !at.adj[wanted]) return std::nullopt;
    const Vector2 u = glm::normalize(BoardPoint(*at.adj[wanted]) - BoardPoint(at));
    std::optional<Vector2> best;
    float bestLead = kMargin;
    for (int degrees = -85; degrees <= 85; ++degrees) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        const Vector2 d(u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a));
        const float mine = Score(at, wanted, d);
        float rival = 0;
        for (std::size_t i = 0; i < at.adj.size(); ++i)
            if (i != wanted && !SameChoice(at, i, wanted)) rival = std::max(rival, Score(at, i, d));
        // Earlier entries win ties, so a rival listed before must be beaten clearly as well.
        if (mine - rival > bestLead) {
            bestLead = mine - rival;
            best = d;
        }
    }
    return best;
}

std::optional<int> DragRoute::NextEdge(const Waypoint& from) {
    // Dijkstra over the edges that can be picked, with the first edge of each way kept.
    std::map<const Waypoint*, float> distance{{&from, 0.0f}};
    std::map<const Waypoint*, int> firstEdge{{&from, -1}};
    std::set<std::pair<float, const Waypoint*>> open{{0.0f, &from}};
    std::set<const Waypoint*> closed;
    float bestTotal = std::numeric_limits<float>::max();
    std::optional<int> best;
    while (!open.empty()) {
        const auto [d, w] = *open.begin();
        open.erase(open.begin());
        if (!closed.insert(w).second || d >= bestTotal) continue;
        for (std::size_t i = 0; i < w->adj.size(); ++i) {
            const Waypoint* n = w->adj[i].Get();
            if (!n || !DragFor(*w, static_cast<int>(i))) continue;
            const float total = d + glm::distance(BoardPoint(*w), BoardPoint(*n));
            const int first = w == &from ? static_cast<int>(i) : firstEdge[w];
            if (Open(*w, i) && total < bestTotal) {
                bestTotal = total;
                best = first;
            }
            const auto known = distance.find(n);
            if (known == distance.end() || total < known->second) {
                distance[n] = total;
                firstEdge[n] = first;
                open.insert({total, n});
            }
        }
    }
    return best;
}

}  // namespace nf
