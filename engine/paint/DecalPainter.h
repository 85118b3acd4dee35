#pragma once
#include "engine/paint/Painter.h"

namespace nf {

// Stamps a round brush of `radius` projected along the hit normal: surfaces within `depth` of the hit
// point along the normal that face the normal's side.
class DecalPainter final : public Painter {
    NF_COMPONENT(DecalPainter)
public:
    void Fields(FieldVisitor& v) override;
    float depth = 0.1f;

protected:
    PaintBrush MakeBrush(const Vector3& position, const Vector3& normal) const override;
};

}  // namespace nf
