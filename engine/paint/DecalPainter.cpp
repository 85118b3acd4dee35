/*
 * Builds on the base painter for both serialized fields and brush, then turns that brush into a
 * decal stamp by overriding its shape and depth.
 */
#include "engine/paint/DecalPainter.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(DecalPainter)

void DecalPainter::Fields(FieldVisitor& v) {
    Painter::Fields(v);
    v.Field("depth", depth);
}

PaintBrush DecalPainter::MakeBrush(const Vector3& position, const Vector3& normal) const {
    PaintBrush b = Painter::MakeBrush(position, normal);
    b.shape = PaintBrush::Shape::Decal;
    b.depth = depth;
    return b;
}

}  // namespace nf
