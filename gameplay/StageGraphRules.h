#pragma once
#include <string>
#include <vector>

namespace nf {

class Stage;

// What a placed stage needs for its level to be won, over the graph InitGraph built: the start is a
// waypoint with at least one edge, there is an edge to cut and every one can be reached from the start,
// no two waypoints share a name (a reference by path would reach only the first), and no mesh of the
// cut object is empty. The level refuses a stage that breaks one; the content validator reports them.
class StageGraphRules {
public:
    // Every broken rule, worded with the objects it concerns; empty when the stage can be won.
    static std::vector<std::string> Check(const Stage& stage);
};

}  // namespace nf
