/*
 * Serialises the shown part of the texture and builds a single quad over the rect, or an empty
 * mesh without a RectTransform.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace nf {

NF_REGISTER_COMPONENT(RawImage)

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    Vector4 uv(uvRect.x, uvRect.y, uvRect.width, uvRect.height);
    v.Field("uvRect", uv);
    // Copied back so that values a visitor wrote into the temporary vector reach uvRect.
    uvRect = Rect(uv.x, uv.y, uv.z, uv.w);
}

void RawImage::BuildMesh(UiMesh& out) const {
    out.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    out.AddRect(rt->rect(), uvRect);
}

}  // namespace nf
