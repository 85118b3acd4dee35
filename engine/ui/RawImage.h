#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace nf {

class Texture;

// A texture drawn as it is over the rect (no sprite, slicing or filling): the picture of a camera's
// render texture, or any texture made at run time. Without a texture it draws a plain rectangle in the
// graphic's colour. `uvRect` is the part of the texture shown (0..1, v = 0 at the bottom).
class RawImage final : public Graphic {
    NF_COMPONENT(RawImage)
public:
    void Fields(FieldVisitor& v) override;

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // One quad in this element's local space.
    void BuildMesh(UiMesh& out) const;
};

}  // namespace nf
