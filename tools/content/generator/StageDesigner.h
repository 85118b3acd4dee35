#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "tools/content/generator/PartOutline.h"
#include "tools/content/generator/StageDesign.h"

namespace nf::content {

class DeterministicRandom;

// Turns a part outline into a stage graph: the outline's sides are the edges to cut, a connecting edge
// leads to them from the start, and with growing difficulty (0 first stage … 1 last) the stage gets
// dead ends to avoid, shortcuts across the shape and slits that are cut going in and crossed again
// coming out.
class StageDesigner {
public:
    struct Request {
        const PartOutline* part = nullptr;
        float difficulty = 0;
        uint32_t seed = 0;
        bool hasKey = false;
    };
    // The design, or why the outline cannot make a stage.
    static std::variant<StageDesign, std::string> Design(const Request& request);

    // How many of each feature a stage of that difficulty gets.
    static int DeadEndCount(float difficulty);
    static int ShortcutCount(float difficulty);
    static int SlitCount(float difficulty);
    static bool HasSecondApproach(float difficulty);

private:
    explicit StageDesigner(StageDesign& design, DeterministicRandom& random) : m_Design(design), m_Random(random) {}
    // True when a new edge between these points keeps the graph planar, clear and well spread.
    bool CanAdd(int from, const Vector2& to, int toIndex) const;
    bool InsidePlayArea(const Vector2& p) const;
    int AddWaypoint(const Vector2& p);
    void AddApproach(bool second);
    void AddDeadEnds(int count);
    void AddShortcuts(int count);
    void AddSlits(int count);
    void PlaceKey();
    Vector2 OutwardAt(int corner) const;

    StageDesign& m_Design;
    DeterministicRandom& m_Random;
    int m_Corners = 0;  // waypoints 0 … m_Corners − 1 are the outline's corners
};

}  // namespace nf::content
