#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nf {

class Waypoint;

// One undirected edge of a stage's waypoint graph. Edges to cut (isEdgeWin) count toward the win once
// the laser has travelled them end to end; the others are paths the laser may take freely.
class Edge final : public Component {
    NF_COMPONENT(Edge)
public:
    void Fields(FieldVisitor& v) override;

    Ref<Waypoint> start;
    Ref<Waypoint> end;
    bool isEdgeWin = false;
    // Run-time state; false and zero in a template.
    bool isEdgeDone = false;
    int passCount = 0;  // arrivals at either end after travelling this edge
};

}  // namespace nf
