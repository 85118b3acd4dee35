/*
 * Builds the triangles for a sprite or a plain rectangle. BuildMesh fits the rect to the sprite's
 * aspect where asked, then the image type picks a single quad, a nine-part grid or a partial fill.
 * Positions and texture coordinates are worked out side by side, so a partial fill crops the
 * sprite instead of squeezing it. The builders only append to the mesh, which BuildMesh empties
 * first.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace nf {

NF_REGISTER_COMPONENT(Image)

namespace {

UiVertex At(const Rect& r, const Rect& uv, const Vector2& p) {
    // Finds the point's fraction of the rect and takes the same fraction of the uv rect; the lower
    // bound avoids dividing by zero on a flat rect.
    Vector2 t((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
    return {p, uv.min() + t * uv.size()};
}

void Quad(const Rect& r, const Rect& uv, UiMesh& out) { out.AddRect(r, uv); }

// Direction angle (degrees) at which a fill starting from `origin` begins: bottom, right, top, left.
float RadialStartAngle(int origin) {
    // Wraps any integer into 0..3, negatives included: -1 % 4 is -1 in C++, and adding 4 makes it
    // 3.
    switch (((origin % 4) + 4) % 4) {
        case 1: return 0;
        case 2: return 90;
        case 3: return 180;
        default: return -90;
    }
}

}  // namespace

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", m_SpritePath, "sprite");
    v.Field("type", type);
    v.Field("preserveAspect", preserveAspect);
    v.Field("fillCenter", fillCenter);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
}

void Image::OnLoaded() {
    Graphic::OnLoaded();
    if (m_SpritePath.empty()) return;
    m_Sprite = Resources::Load<Sprite>(m_SpritePath.path);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_Sprite = std::move(sprite);
    // Keeps the "sprite" field in step with the sprite in use; null empties it.
    m_SpritePath.path = m_Sprite ? m_Sprite->resourcePath : std::string();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!m_Sprite || !rt) return;
    // The anchors must coincide first, because a size delta is the full size only when they do.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta(m_Sprite->rect.size());
}

Rect Image::DrawingRect(const Rect& r) const {
    // The height checks guard the two divisions below.
    if (!preserveAspect || !m_Sprite || type == ImageType::Sliced || m_Sprite->rect.height <= 0 || r.height <= 0)
        return r;
    const RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f);
    float spriteRatio = m_Sprite->rect.width / m_Sprite->rect.height;
    Rect out = r;
    // The rect is wider than the sprite, so the width shrinks: a square sprite in 200 x 100
    // becomes 100 x 100, and a pivot of 0.5 moves it right by 50. Otherwise the height shrinks the
    // same way.
    if (r.width / r.height > spriteRatio) {
        out.width = r.height * spriteRatio;
        out.x += (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / spriteRatio;
        out.y += (r.height - out.height) * pivot.y;
    }
    return out;
}

void Image::BuildMesh(UiMesh& out) const {
    out.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = DrawingRect(rt->rect());
    Rect uv = m_Sprite ? m_Sprite->uvRect() : Rect(0, 0, 1, 1);
    switch (type) {
        case ImageType::Sliced: BuildSliced(r, uv, out); break;
        case ImageType::Filled: BuildFilled(r, uv, out); break;
        default: Quad(r, uv, out);
    }
}

void Image::BuildSliced(const Rect& r, const Rect& uv, UiMesh& out) const {
    if (!m_Sprite || !m_Sprite->hasBorder() || !m_Sprite->texture) {
        Quad(r, uv, out);
        return;
    }
    Vector4 b = m_Sprite->border;  // left, bottom, right, top in texture pixels = canvas units
    // Borders wider than the rect shrink in proportion.
    float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
    // Borders of 40 and 40 in a height of 60 scale by 0.75 to 30 each, so they meet without
    // overlapping.
    float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
    float texW = static_cast<float>(m_Sprite->texture->width());
    float texH = static_cast<float>(m_Sprite->texture->height());
    float xs[4] = {r.x, r.x + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    float ys[4] = {r.y, r.y + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    // Texture cuts use the unscaled border, so a shrunken border still shows all of its art. They
    // start from uv because the sprite may cover only part of its texture.
    float us[4] = {uv.x, uv.x + b.x / texW, uv.xMax() - b.z / texW, uv.xMax()};
    float vs[4] = {uv.y, uv.y + b.y / texH, uv.yMax() - b.w / texH, uv.yMax()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Quad(Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}),
                 Rect::MinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]}), out);
        }
}

void Image::BuildFilled(const Rect& r, const Rect& uv, UiMesh& out) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        BuildRadial(r, uv, amount, out);
        return;
    }
    Rect part = r;
    Rect partUv = uv;
    // For straight fills, any origin other than 1 counts as the left or bottom edge.
    bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * amount;
        partUv.width = uv.width * amount;
        if (fromEnd) {
            // Filling 0.25 of a 200 wide rect from the right gives a part 50 wide starting at r.x
            // + 150; the uv start moves by the same fraction.
            part.x = r.xMax() - part.width;
            partUv.x = uv.xMax() - partUv.width;
        }
    } else {
        part.height = r.height * amount;
        partUv.height = uv.height * amount;
        if (fromEnd) {
            part.y = r.yMax() - part.height;
            partUv.y = uv.yMax() - partUv.height;
        }
    }
    Quad(part, partUv, out);
}

void Image::BuildRadial(const Rect& r, const Rect& uv, float amount, UiMesh& out) const {
    if (r.width <= 0 || r.height <= 0) return;
    Vector2 c = r.center();
    Vector2 half = r.size() * 0.5f;
    float start = RadialStartAngle(fillOrigin);
    float dir = fillClockwise ? -1.0f : 1.0f;  // y is up: clockwise turns to smaller angles
    float sweep = amount * 360.0f;
    // Casts a ray from the centre, s degrees into the sweep, and stops at whichever side it meets
    // first. The 1e30 stands for a side the ray runs parallel to, so the other side wins.
    auto boundary = [&](float s) {
        float a = glm::radians(start + dir * s);
        Vector2 d(std::cos(a), std::sin(a));
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // Sweep positions of the pie's edge: start, every corner passed, end.
    std::vector<float> steps{0};
    // Corners need their own points, or a triangle's outer edge would cut straight across them.
    for (Vector2 corner : {Vector2(half.x, half.y), Vector2(-half.x, half.y), Vector2(-half.x, -half.y),
                           Vector2(half.x, -half.y)}) {
        float a = glm::degrees(std::atan2(corner.y, corner.x));
        // Turns a corner's angle into degrees swept from the start. Clockwise from the top of a
        // square, the top-right corner is -(45 - 90) + 720 = 765, which wraps to 45. Adding 720
        // keeps the value positive, as fmod would keep a minus sign.
        float s = std::fmod(dir * (a - start) + 720.0f, 360.0f);
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    steps.push_back(sweep);
    // The corners were visited in a fixed order, not in sweep order, and each neighbouring pair
    // becomes a triangle. A quarter of that square has steps 0, 45 and 90, so two triangles.
    std::sort(steps.begin(), steps.end());
    UiVertex centre = At(r, uv, c);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        out.AddTriangle(centre, At(r, uv, boundary(steps[i])), At(r, uv, boundary(steps[i + 1])));
}

}  // namespace nf
