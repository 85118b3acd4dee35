#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nf {

class Edge;

// A node of a stage's waypoint graph. adj and edge are parallel: edge[i] joins this waypoint to adj[i].
// Both are empty in a template; Stage::InitGraph fills them.
class Waypoint final : public Component {
    NF_COMPONENT(Waypoint)
public:
    void Fields(FieldVisitor& v) override;
    // Waypoint markers neither cast nor receive shadows.
    void Start() override;

    std::vector<Ref<Waypoint>> adj;
    std::vector<Ref<Edge>> edge;
};

}  // namespace nf
