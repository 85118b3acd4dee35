/*
 * Paints the icon in layers from back to front, so the order of the Fill calls decides what covers
 * what. One cloud distance function shapes the shadow, the cloud and the beam, which keeps them
 * aligned when its circles change.
 */
#include "tools/content/generator/AppIcon.h"

#include <algorithm>

#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/PixelImage.h"

namespace nf::content {

void AppIcon::Write(ContentWriter& out) {
    using D = PixelImage::Distance;
    const float s = static_cast<float>(kSize);
    PixelImage img(kSize, kSize);
    const Color skyTop{0.36f, 0.66f, 0.98f, 1}, skyBottom{0.62f, 0.86f, 1.0f, 1};
    img.Fill(PixelImage::RoundedBox(Vector2(s / 2), Vector2(s / 2 - 4), 48), [&](const Vector2& p) {
        const float t = std::clamp(p.y / s, 0.0f, 1.0f);
        return Color{skyTop.r + (skyBottom.r - skyTop.r) * t, skyTop.g + (skyBottom.g - skyTop.g) * t,
                     skyTop.b + (skyBottom.b - skyTop.b) * t, 1};
    });
    const D cloud = PixelImage::Union(
        PixelImage::Union(PixelImage::Circle({92, 142}, 40), PixelImage::Circle({140, 118}, 52)),
        PixelImage::Union(PixelImage::Circle({184, 148}, 34), PixelImage::RoundedBox({136, 162}, {84, 22}, 22)));
    // Sampling 6 pixels higher moves the shape 6 pixels down, and subtracting 2 from the distance
    // grows it by 2 pixels all round.
    img.Fill([&](const Vector2& p) { return cloud(p + Vector2(0, -6)) - 2; }, Color{0.2f, 0.42f, 0.7f, 0.35f});
    img.Fill(cloud, Color::White());
    // The cut so far: a red beam along the cloud's edge, the hot dot where it is now.
    const Color beam{1.0f, 0.23f, 0.27f, 1};
    img.Fill(
        [&](const Vector2& p) {
            // The absolute distance turns the outline into a band 7 pixels wide; from x = 150 on,
            // a huge distance leaves it undrawn.
            const float edge = std::abs(cloud(p)) - 3.5f;
            return p.x < 150 ? edge : 1e6f;
        },
        beam);
    // (150, 66) is about 53 pixels from the centre of the cloud's circle of radius 52, so the dot
    // sits on the beam's cut end.
    img.Fill(PixelImage::Circle({150, 66}, 12), Color{1.0f, 0.55f, 0.45f, 0.6f});
    img.Fill(PixelImage::Circle({150, 66}, 7), Color{1.0f, 0.95f, 0.85f, 1});
    out.Png(kPath, img);
}

}  // namespace nf::content
