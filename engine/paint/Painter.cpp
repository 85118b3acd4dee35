#include "engine/paint/Painter.h"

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
    PaintBrush brush = MakeBrush(position, normal);
    if (pressureScalesOpacity) brush.opacity *= pressure;
    Bounds reach(brush.position, Vector3(std::max(brush.radius, brush.depth) * 2));
    // Handlers may enable or disable paintables; work on a snapshot.
    std::vector<Ref<PaintableTexture>> targets;
    for (PaintableTexture* p : PaintableTexture::Instances(world()))
        if ((layers & LayerBit(p->gameObject().layer)) && p->bounds().Intersects(reach))
            targets.emplace_back(p);
    for (auto& ref : targets) {
        PaintableTexture* p = ref.Get();
        if (!p) continue;
        if (!preview) p->Paint(brush);
        p->NotifyPainted(preview);
    }
}

}  // namespace nf
