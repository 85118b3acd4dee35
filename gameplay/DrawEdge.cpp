/*
 * Walks the placed stage's edges and dabs evenly spaced points along each one, skipping edges that
 * lack an end. It needs the stage to be set on the level controller beforehand.
 */
#include "gameplay/DrawEdge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf {

NF_REGISTER_COMPONENT(DrawEdge)

void DrawEdge::Fields(FieldVisitor& v) { v.Field("layers", layers); }

void DrawEdge::Draw() {
    Stage* stage = GameController::PlacedStage();
    if (!stage) return;
    for (const Ref<Edge>& edge : stage->m_Edges) {
        if (!edge || !edge->start || !edge->end) continue;
        const Vector3 a = edge->end->transform().position();
        const Vector3 b = edge->start->transform().position();
        const float length = glm::distance(a, b);
        if (length == 0) return;
        // The extra one is the dab at the edge's end itself: length 0.5 gives floor(3.33) + 1 = 4
        // dabs, at 0, 0.15, 0.3 and 0.45.
        const int dabs = static_cast<int>(std::floor(length / D)) + 1;
        for (int j = 0; j < dabs; ++j) {
            const float t = std::clamp(static_cast<float>(j) * D / length, 0.0f, 1.0f);
            Paint(a + (b - a) * t);
        }
    }
}

void DrawEdge::Paint(const Vector3& p) {
    hitHandlers.Gather(gameObject());
    hitHandlers.Dab(p);
}

}  // namespace nf
