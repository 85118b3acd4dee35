#pragma once
#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace nf {

enum class ImageType {
    Simple = 0,  // the sprite stretched over the rect
    Sliced = 1,  // nine-slice: the sprite's border keeps its size, the middle stretches
    Filled = 2,  // a part of the sprite, by fillMethod and fillAmount
};
template <>
struct EnumNames<ImageType> {
    static constexpr const char* names[] = {"Simple", "Sliced", "Filled"};
};
// Filled images: Horizontal (fillOrigin 0 left, 1 right), Vertical (0 bottom, 1 top), Radial360 (a pie
// from 0 bottom, 1 right, 2 top, 3 left, turning clockwise or not).
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// A sprite (or, without one, a plain rectangle) in the colour of the graphic.
class Image final : public Graphic {
    NF_COMPONENT(Image)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // simple and filled: the sprite keeps its aspect inside the rect
    bool fillCenter = true;       // sliced: draw the middle
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;         // 0..1
    int fillOrigin = 0;
    bool fillClockwise = true;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    // Triangles in this element's local space with the sprite texture's coordinates.
    void BuildMesh(UiMesh& out) const;

private:
    Rect DrawingRect(const Rect& rect) const;
    void BuildSliced(const Rect& r, const Rect& uv, UiMesh& out) const;
    void BuildFilled(const Rect& r, const Rect& uv, UiMesh& out) const;
    void BuildRadial(const Rect& r, const Rect& uv, float amount, UiMesh& out) const;

    AssetPath m_SpritePath;
    std::shared_ptr<Sprite> m_Sprite;
};

}  // namespace nf
