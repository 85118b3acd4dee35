#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class Canvas;
class Material;
class RectTransform;

// Base of what a canvas draws (Image, Text): a colour, whether touches hit it, an optional material.
// The drawn colour is color × rendererColor × the alpha of the canvas groups above. rendererColor is
// the tint that selectable transitions and toggle marks set, so they never overwrite `color`.
class Graphic : public Component {
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    Color color = Color::White();
    bool raycastTarget = true;

    // Null: the renderer's default UI material.
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material);

    Color rendererColor() const { return m_RendererColor; }
    void SetRendererColor(const Color& c) { m_RendererColor = c; }
    // color × rendererColor (before canvas-group alpha).
    Color drawColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

private:
    AssetPath m_MaterialPath;
    std::shared_ptr<Material> m_Material;
    Color m_RendererColor = Color::White();
};

}  // namespace nf
