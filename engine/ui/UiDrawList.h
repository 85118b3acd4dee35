#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiMath.h"
#include "engine/ui/UiMesh.h"

namespace nf {

class Camera;
class Canvas;
class GameObject;
class Material;
class Texture;
class UiSnapshot;
class World;

// What a renderer draws of the UI, in screen pixels with the origin at the bottom-left.
//
//   for each UiCanvasDraw (already in draw order: camera canvases by camera depth and sorting order,
//   then overlays by sorting order; draw a camera canvas after that camera's scene, overlays last):
//     for each UiDrawItem in order (painter's order, no depth test, no face culling — triangles come
//     in either winding), scissored to clipRect when `clipped`:
//       Mesh: mesh.vertices (pixels, uv) × `color`, sampling `texture` (null: plain white; a RenderTexture
//             a camera draws into: the picture the renderer keeps of it) through
//             `material` (null: the default UI material; a material's grayscale flag desaturates);
//       Text: each piece rasterised in `font` at fontSizePixels, in its colour, into its quad
//             (corners: bottom-left, top-left, top-right, bottom-right; the quad is the piece's
//             advance width × one line height, rotated with the element).
//   UI colours are straight (non-premultiplied) alpha, blended src-alpha / one-minus-src-alpha.
//
// Items carry the element's rect, rotation and scale, and for images the sprite, type and fill, for
// renderers that draw those themselves; the mesh already has slicing, filling and aspect applied.
enum class UiDrawKind { Mesh, Text };

struct UiTextQuad {
    std::string text;
    Color color;  // final colour, canvas-group alpha included
    Corners corners;
};

struct UiDrawItem {
    const GameObject* object = nullptr;
    UiDrawKind kind = UiDrawKind::Mesh;
    Corners corners{};   // the element's rect
    Rect screenRect;     // bounds of `corners`
    float rotation = 0;  // degrees, counter-clockwise
    Vector2 scale{1, 1}; // screen pixels per local unit along the element's x and y
    Color color;         // color × tint × canvas-group alpha
    bool clipped = false;
    Rect clipRect;

    // Mesh (Image, RawImage).
    UiMesh mesh;
    std::shared_ptr<Texture> texture;  // sprite's texture or a raw image's
    std::shared_ptr<Material> material;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    Rect uvRect{0, 0, 1, 1};
    Vector4 border{0, 0, 0, 0};  // sprite border, texture pixels: left, bottom, right, top

    // Text.
    std::string font;  // resource path; empty = the default font
    float fontSizePixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::vector<UiTextQuad> pieces;
};

struct UiCanvasDraw {
    const Canvas* canvas = nullptr;
    const Camera* camera = nullptr;  // null: an overlay
    int sortingOrder = 0;
    Rect pixelRect;
    std::vector<UiDrawItem> items;
};

class UiDrawList {
public:
    // Brings the layout up to date and lists what to draw this frame.
    static std::vector<UiCanvasDraw> Build(const World& world);
    static std::vector<UiCanvasDraw> Build(const UiSnapshot& snapshot);
};

}  // namespace nf
