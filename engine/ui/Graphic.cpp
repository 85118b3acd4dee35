/*
 * Holds the tint and material state common to drawn elements, and finds the canvas through the
 * element's RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace nf {

void Graphic::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
    v.Field("material", m_MaterialPath, "material");
}

void Graphic::OnLoaded() {
    if (m_MaterialPath.empty()) return;
    m_Material = Resources::Load<Material>(m_MaterialPath.path);
}

// Path and pointer change together, so the "material" field names what is drawn; null clears both.
void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_MaterialPath.path = m_Material ? m_Material->resourcePath : std::string();
}

// Multiplies channel by channel: alpha 0.5 under a renderer alpha of 0.5 draws at 0.25.
Color Graphic::drawColor() const {
    return {color.r * m_RendererColor.r, color.g * m_RendererColor.g, color.b * m_RendererColor.b,
            color.a * m_RendererColor.a};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// Null when the object has no RectTransform.
Canvas* Graphic::canvas() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

}  // namespace nf
