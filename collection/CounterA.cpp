/*
 * Measures how much of one painted part has been cleared. Awake derives the mesh area once; a
 * paint notification that passes the throttle then re-counts the low-alpha texels of the bound
 * texture, on a reduced copy when one can be made. The hub's paint phase reads area and ratio
 * together to weigh this part against the others.
 */
#include "collection/CounterA.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/paint/PaintCoverage.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {

NF_REGISTER_COMPONENT(CounterA)

void CounterA::Fields(FieldVisitor& v) {
    v.Field("paintableTexture", paintableTexture);
    v.Field("downsampleSteps", downsampleSteps);
}

void CounterA::Awake() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    const std::shared_ptr<Mesh> mesh = filter->mesh();
    if (!mesh) return;
    m_Area = CalculateSurfaceArea(*mesh);
    m_ClearedRatio = 0;
}

float CounterA::CalculateSurfaceArea(const Mesh& mesh) {
    const std::vector<uint32_t> triangles = mesh.GetTriangles();
    const std::vector<Vector3>& vertices = mesh.vertices();
    double sum = 0;
    // An index past the vertex list skips its triangle, and a trailing incomplete triple is
    // ignored. A right triangle with legs 3 and 4 adds 12 here and counts as 6 after the halving.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t ia = triangles[t], ib = triangles[t + 1], ic = triangles[t + 2];
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
        const Vector3 a = vertices[ia], b = vertices[ib], c = vertices[ic];
        sum += glm::length(glm::cross(b - a, c - a));
    }
    return static_cast<float>(sum * 0.5);
}

void CounterA::HandlePaint(PaintableTexture& newPaintableTexture, bool preview) {
    const float now = world().time().time;
    if (now - m_Time < kThrottleSeconds) return;
    // Without a template texture, the first notification past the throttle binds its own; while
    // that binding holds, strokes on other textures are not measured.
    if (!paintableTexture) paintableTexture.Reset(&newPaintableTexture);
    if (paintableTexture.Get() == &newPaintableTexture && !preview) Calculate();
    m_Time = now;
}

void CounterA::Calculate() {
    PaintableTexture* texture = paintableTexture.Get();
    if (!texture || !texture->activated()) return;
    const std::shared_ptr<RenderTexture> current = texture->current();
    std::shared_ptr<RenderTexture> reduced;
    // The reduced copy is a temporary that has to be released after counting; if no copy is made,
    // the full texture is counted.
    if (PaintCoverage::Downsample(current, downsampleSteps, reduced)) {
        m_ClearedRatio = Calculate(*reduced);
        RenderTexture::ReleaseTemporary(std::move(reduced));
    } else {
        m_ClearedRatio = Calculate(*current);
    }
}

float CounterA::Calculate(const RenderTexture& renderTexture) {
    const long long texels = static_cast<long long>(renderTexture.width()) * renderTexture.height();
    if (texels <= 0) return 0;
    // Counted on the texture's own pixels; only a camera target, which has none here, is read back.
    const int cleared = renderTexture.pixels().empty()
                            ? PaintCoverage::CountAlphaBelow(*PaintCoverage::ReadBack(renderTexture), kClearedAlphaBelow)
                            : PaintCoverage::CountAlphaBelow(renderTexture, kClearedAlphaBelow);
    return static_cast<float>(cleared) / static_cast<float>(texels);
}

}  // namespace nf
