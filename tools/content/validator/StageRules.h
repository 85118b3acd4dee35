#pragma once
#include <string>
#include <vector>

namespace nf {
class Stage;
}

namespace nf::content {

// The content rules of a placed stage, over the edges on its active objects: both ends of every edge are waypoints of this
// stage and no edge has length zero; the board is paintable, the cut object has a renderer, and a key
// object carries the Key component and a trigger collider; and every rule the level refuses a stage
// for (StageGraphRules: the start, edges to cut in reach, unique waypoint names, no empty cut mesh).
class StageRules {
public:
    // Every broken rule, worded with the objects it concerns; empty when the stage is sound.
    static std::vector<std::string> Check(const Stage& stage);
};

}  // namespace nf::content
