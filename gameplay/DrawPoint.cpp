/*
 * Lays a continuous trail behind a moving object by filling the gap between two frames with dabs.
 * Start seeds LastPoint from the stage's first waypoint, and Update then moves it along.
 */
#include "gameplay/DrawPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameController.h"
#include "gameplay/Stage.h"

namespace nf {

NF_REGISTER_COMPONENT(DrawPoint)

void DrawPoint::Fields(FieldVisitor& v) {
    v.Field("LazeDraw", LazeDraw);
    v.Field("layers", layers);
    v.Field("delay", delay);
    v.Field("LastPoint", LastPoint);
}

void DrawPoint::Start() {
    Stage* stage = GameController::PlacedStage();
    if (stage && stage->WayPointBegin) {
        const Vector3 begin = stage->WayPointBegin->position();
        LastPoint = Vector3(begin.x, 0, begin.z);
    }
    hitHandlers.Gather(gameObject());
}

void DrawPoint::Update() {
    if (!LazeDraw) return;
    const Vector3 followed = LazeDraw->position();
    const Vector3 c(followed.x, 0, followed.z);
    const float d = glm::distance(LastPoint, c);
    // No movement means no stroke, and the division by d below needs a nonzero distance.
    if (d == 0) return;
    const int steps = static_cast<int>(std::floor(d / D));
    m_Dabs.clear();
    for (int i = 0; i <= steps; ++i) {
        const float t = std::clamp(static_cast<float>(i) * D / d, 0.0f, 1.0f);
        m_Dabs.push_back(LastPoint + (c - LastPoint) * t);
    }
    hitHandlers.Stroke(m_Dabs);
    // Continues from c, not from the last dab: a move of 0.1 dabs at 0, 0.04 and 0.08, and the
    // next stroke begins with a dab at c.
    LastPoint = c;
}

void DrawPoint::Paint(const Vector3& p) { hitHandlers.Dab(p); }

}  // namespace nf
