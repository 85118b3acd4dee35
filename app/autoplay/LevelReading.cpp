/*
 * Turns the driver's "game" section into a LevelReading, the plain snapshot that LevelPlanner and
 * the steering code work from. Waypoints and edges refer to each other by position, so an
 * unreadable entry is replaced by a default and not dropped.
 */
#include "app/autoplay/LevelReading.h"

namespace nf {

namespace {

using json = nlohmann::json;

bool Flag(const json& section, const char* key) {
    const auto it = section.find(key);
    return it != section.end() && it->is_boolean() && it->get<bool>();
}

// The -1 fails the range checks of EdgeOpen, EdgeDone and HeadResting, so a bad index matches
// nothing.
int Index(const json& value) { return value.is_number_integer() ? value.get<int>() : -1; }

// The board's plane of a world point [x, y, z]: (x, z).
std::optional<Vector2> BoardPoint(const json& world) {
    // The height is ignored, not even checked for being a number: [3, 0.5, -2] becomes (3, -2).
    if (!world.is_array() || world.size() != 3 || !world[0].is_number() || !world[2].is_number()) return std::nullopt;
    return Vector2(world[0].get<float>(), world[2].get<float>());
}

}  // namespace

LevelReading LevelReading::FromSection(const json& section) {
    LevelReading level;
    if (!section.is_object()) return level;
    level.win = Flag(section, "isWin");
    level.easyControl = Flag(section, "isEasyControl");
    level.laserFiring = Flag(section, "isLaserFiring");
    level.ready = section.contains("stage") && !Flag(section, "loading");
    if (const auto head = section.find("laserWorld"); head != section.end()) level.head = BoardPoint(*head);
    if (const auto current = section.find("currentWaypoint"); current != section.end()) level.current = Index(*current);
    if (const auto waypoints = section.find("waypoints"); waypoints != section.end() && waypoints->is_array()) {
        for (const json& w : *waypoints) {
            level.points.push_back(BoardPoint(w.value("world", json())).value_or(Vector2(0, 0)));
            // Each point gets its row of links, even an empty one, so an index valid for points is
            // valid for links too.
            std::vector<Link>& links = level.links.emplace_back();
            const json adj = w.value("adj", json::array());
            // A pair [4, 7] leads to waypoint 4 over edge 7; entries of another shape are skipped.
            for (const json& link : adj)
                if (link.is_array() && link.size() == 2) links.push_back({Index(link[0]), Index(link[1])});
        }
    }
    if (const auto edges = section.find("edges"); edges != section.end() && edges->is_array())
        for (const json& e : *edges)
            level.edges.push_back(e.is_object() ? EdgeState{Flag(e, "isEdgeWin"), Flag(e, "isEdgeDone")} : EdgeState{});
    return level;
}

// DragSteeringBot drags only when this holds. A head 0.005 from its waypoint rests, one 0.02 away
// is still travelling.
bool LevelReading::HeadResting() const {
    if (!head || current < 0 || current >= static_cast<int>(points.size())) return false;
    return glm::distance(*head, points[static_cast<std::size_t>(current)]) < kRestingDistance;
}

}  // namespace nf
