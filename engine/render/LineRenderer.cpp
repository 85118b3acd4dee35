/*
 * Holds a line's points and derives the world-space polyline and its box from them. The box is
 * built from WorldPositions(), so both treat local space and looping alike.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderScene.h"

namespace nf {

NF_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("positions", positions);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("loop", loop);
}

void LineRenderer::OnEnable() { RenderScene::Of(world()).lineRenderers.Add(this); }

void LineRenderer::OnDisable() {
    if (auto* scene = world().GetSystem<RenderScene>()) scene->lineRenderers.Remove(this);
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Zero is also a valid point, so callers who must tell the difference check positionCount()
    // first.
    if (index < 0 || index >= positionCount()) return Vector3(0);
    return positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    std::vector<Vector3> out;
    out.reserve(positions.size() + 1);
    for (const Vector3& p : positions) out.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    // Closing needs three points, as two would only retrace their one segment. A looping triangle
    // returns four points, which the extra reserved slot covers.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> pts = WorldPositions();
    // There is no first point to start from, so an empty line gets a zero-size box at the object.
    if (pts.empty()) return Bounds(transform().position(), Vector3(0));
    Bounds b(pts.front(), Vector3(0));
    for (const Vector3& p : pts) b.Encapsulate(p);
    // Expand adds half its amount on each side, so a width of 0.2 adds 0.1, half the ribbon.
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

}  // namespace nf
