#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/paint/IHitHandler.h"
#include "engine/paint/PaintBrush.h"

namespace nf {

class PaintableTexture;

// Base of the painters: on a hit it stamps its brush into every paintable texture of this world whose
// object is on one of `layers` and whose bounds the brush reaches, then notifies their paint handlers.
// A stroke paints each texture it reaches in one pass and notifies its handlers once.
// A preview hit paints nothing and notifies with preview set. With pressureScalesOpacity the hit's
// pressure multiplies the opacity (callers that pass pressure 0 then paint nothing).
class Painter : public Component, public IHitHandler {
public:
    void Fields(FieldVisitor& v) override;
    void HandleHit(const Vector3& position, const Vector3& normal, bool preview, float pressure) override;
    void HandleStroke(std::span<const SurfaceHit> hits, bool preview, float pressure) override;

    Color color = Color::White();
    float radius = 0.1f;
    float hardness = 1;
    float opacity = 1;
    PaintBlend blend = PaintBlend::AlphaBlend;
    int layers = -1;
    bool pressureScalesOpacity = false;

protected:
    virtual PaintBrush MakeBrush(const Vector3& position, const Vector3& normal) const;

private:
    // Storage kept from one stroke to the next.
    std::vector<PaintBrush> m_Brushes;
    std::vector<PaintBrush> m_TargetBrushes;
    std::vector<Ref<PaintableTexture>> m_Targets;
};

}  // namespace nf
