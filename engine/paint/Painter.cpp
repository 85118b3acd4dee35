/*
 * Turns surface hits into brush stamps and sends them to the paintable textures they reach. A
 * single hit runs as a stroke of one. A stroke first builds its brushes and the box around them
 * all, then collects the targets by layer and bounds, and only then paints and notifies them one
 * by one. A preview skips the painting but still notifies. The member vectors carry no meaning
 * between strokes, only storage.
 */
#include "engine/paint/Painter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/PaintableTexture.h"

namespace nf {

void Painter::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("radius", radius);
    v.Field("hardness", hardness);
    v.Field("opacity", opacity);
    v.Field("blend", blend);
    v.Field("layers", layers);
    v.Field("pressureScalesOpacity", pressureScalesOpacity);
}

PaintBrush Painter::MakeBrush(const Vector3& position, const Vector3& normal) const {
    PaintBrush b;
    b.position = position;
    // A zero normal cannot be normalised, so it falls back to straight up.
    float len = glm::length(normal);
    b.normal = len > 0 ? normal / len : Vector3(0, 1, 0);
    b.radius = radius;
    b.depth = radius;
    b.hardness = hardness;
    b.opacity = opacity;
    b.color = color;
    b.blend = blend;
    return b;
}

void Painter::HandleHit(const Vector3& position, const Vector3& normal, bool preview, float pressure) {
    const SurfaceHit hit{position, normal};
    HandleStroke({&hit, 1}, preview, pressure);
}

void Painter::HandleStroke(std::span<const SurfaceHit> hits, bool preview, float pressure) {
    if (hits.empty()) return;
    // Taken out while in use, so a handler that paints again gets storage of its own.
    std::vector<PaintBrush> brushes = std::move(m_Brushes), own = std::move(m_TargetBrushes);
    std::vector<Ref<PaintableTexture>> targets = std::move(m_Targets);
    brushes.clear();
    targets.clear();
    // Twice the larger of radius and depth: 0.2 per axis for a radius of 0.1.
    auto reachOf = [](const PaintBrush& b) { return Bounds(b.position, Vector3(std::max(b.radius, b.depth) * 2)); };
    Bounds reach;
    for (const SurfaceHit& hit : hits) {
        PaintBrush brush = MakeBrush(hit.position, hit.normal);
        // Applied after MakeBrush, so it also scales brushes from an override.
        if (pressureScalesOpacity) brush.opacity *= pressure;
        if (brushes.empty())
            reach = reachOf(brush);
        else
            reach.Encapsulate(reachOf(brush));
        brushes.push_back(brush);
    }
    // Handlers may enable or disable paintables; work on a snapshot.
    for (PaintableTexture* p : PaintableTexture::Instances(world()))
        if ((layers & LayerBit(p->gameObject().layer)) && p->bounds().Intersects(reach))
            targets.emplace_back(p);
    // A handler run for one target may remove a later one, so each reference is resolved just
    // before use.
    for (auto& ref : targets) {
        PaintableTexture* p = ref.Get();
        if (!p) continue;
        if (!preview) {
            // Each texture takes the dabs whose reach meets its bounds.
            own.clear();
            // The box around the whole stroke is coarse: it also covers the gap between two
            // distant dabs.
            const Bounds bounds = p->bounds();
            for (const PaintBrush& brush : brushes)
                if (bounds.Intersects(reachOf(brush))) own.push_back(brush);
            p->PaintStroke(own);
        }
        p->NotifyPainted(preview);
    }
    m_Brushes = std::move(brushes);
    m_TargetBrushes = std::move(own);
    m_Targets = std::move(targets);
}

}  // namespace nf
