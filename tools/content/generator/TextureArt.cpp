/*
 * Paints the generator's textures in code and writes them out, followed by the JSON materials that
 * refer to them. The three saw textures share one size and blend seeded noise with sines or fixed
 * colours per pixel; the others are gradients, dots and filled shapes. Write drives it all and
 * ties images to materials by path alone, so a texture path spelled in a material has to match the
 * one its image was written under. The noise seeds are fixed numbers, and no other randomness
 * comes in.
 */
#include "tools/content/generator/TextureArt.h"

#include <algorithm>
#include <cmath>

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/PixelImage.h"
#include "tools/content/generator/ValueNoise.h"

namespace nf::content {

namespace {

constexpr int kSawTextureSize = 512;

// The clamp matters because callers pass weighted sums of noise, which may leave 0 to 1; without
// it the result would overshoot the two colours. Alpha is blended like the other channels.
Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Wood grain between two colours: the bare board's, or the light grey that paint keeps of it.
PixelImage Wood(const Color& light, const Color& dark) {
    PixelImage img(kSawTextureSize, kSawTextureSize);
    const ValueNoise warp(101, 4), grain(102, 64);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float u = static_cast<float>(x) / img.width(), v = static_cast<float>(y) / img.height();
            // Rings run along x: stripes in v bent by slow noise; fine fibres along x.
            const float bend = warp.Fractal(u * 4, v * 4, 3) * 1.6f;
            // Fourteen whole cycles fit into v from 0 to 1, so apart from the bend the stripes
            // meet at the top and bottom edges. The offset and scale bring the sine into 0 to 1
            // for the power below.
            const float rings = 0.5f + 0.5f * std::sin((v * 14 + bend) * 6.2831853f);
            const float fibre = grain.Fractal(u * 4, v * 64, 2);
            // The fourth power turns even waves into thin dark lines: a ring value of 0.5 adds
            // only 0.0625 * 0.55, about 0.034, while a full 1 adds 0.55.
            const float t = std::pow(rings, 4.0f) * 0.55f + fibre * 0.3f;
            img.Set(x, y, Mix(light, dark, t));
        }
    return img;
}

PixelImage BrushedMetal() {
    PixelImage img(kSawTextureSize, kSawTextureSize);
    const ValueNoise streaks(201, 512), blotch(202, 4);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float u = static_cast<float>(x) / img.width(), v = static_cast<float>(y) / img.height();
            // The image has 512 rows, so v * 512 moves one noise unit per row while u * 2 covers
            // two units over the whole width; that stretches the noise into long streaks along x.
            const float s = streaks.Fractal(u * 2, v * 512, 2);
            const float b = blotch.Fractal(u * 4, v * 4, 3);
            // The sine makes one full cycle over the height, a broad sheen that begins and ends at
            // the same value.
            const float level = 0.5f + 0.12f * s + 0.07f * b + 0.04f * std::sin(v * 6.2831853f);
            img.Set(x, y, Color{level * 0.94f, level * 0.98f, level * 1.04f, 1});
        }
    return img;
}

PixelImage Gold() {
    PixelImage img(kSawTextureSize, kSawTextureSize);
    const ValueNoise hammer(301, 16), sheen(302, 2);
    const Color deep{0.6f, 0.45f, 0.2f, 1}, bright{0.88f, 0.76f, 0.5f, 1};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float u = static_cast<float>(x) / img.width(), v = static_cast<float>(y) / img.height();
            const float h = hammer.Fractal(u * 16, v * 16, 2);
            const float s = sheen.Fractal(u * 2, v * 2, 2);
            // The slow sheen moves the blend most, and the hammer noise varies it around its
            // midpoint: s = 0.5 and h = 0.5 give 0.5, halfway between the two golds.
            img.Set(x, y, Mix(deep, bright, 0.25f + 0.5f * s + 0.3f * (h - 0.5f)));
        }
    return img;
}

PixelImage Background() {
    PixelImage img(128, 256);
    const Color top{0.47f, 0.76f, 0.96f, 1}, bottom{0.99f, 0.88f, 0.74f, 1};
    // Dividing by height - 1 lets the last row reach the bottom colour exactly: row 255 gives 255
    // / 255 = 1.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.Set(x, y, Mix(top, bottom, static_cast<float>(y) / (img.height() - 1)));
    // Soft light spots.
    const Vector2 spots[] = {{20, 40}, {100, 70}, {60, 150}, {15, 210}, {110, 230}};
    const float radii[] = {18, 12, 22, 10, 16};
    // The bound has to follow the lengths of both arrays above, whose entries belong together by
    // index.
    for (int i = 0; i < 5; ++i)
        img.Fill(PixelImage::Circle(spots[i], radii[i]), Color{1, 1, 1, 0.12f});
    return img;
}

PixelImage RadialDot(int size, const Color& colour, float falloff) {
    PixelImage img(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres and divided by the radius, so d nears 0 in the middle
            // and 1 where the circle touches the image edge. The corners lie beyond 1, and the
            // clamp below makes them fully transparent.
            const float d = glm::distance(Vector2(x + 0.5f, y + 0.5f), Vector2(r)) / r;
            Color c = colour;
            // The colour's own alpha is the peak. A falloff above 1 pulls the opaque core inwards:
            // halfway out, 1.6 leaves 0.5 to the power 1.6, about 0.33.
            c.a *= std::pow(std::clamp(1 - d, 0.0f, 1.0f), falloff);
            img.Set(x, y, c);
        }
    return img;
}

TemplateJson MaterialJson(const std::string& shader, const Color& colour, const std::string& texture, bool transparent) {
    TemplateJson m = TemplateJson::object();
    m["shader"] = shader;
    m["color"] = JsonNumbers::Rgba(colour);
    // Optional keys are left out instead of being written as empty or false.
    if (!texture.empty()) m["mainTexture"] = texture;
    if (transparent) m["transparent"] = true;
    return m;
}

}  // namespace

void TextureArt::Write(ContentWriter& out) {
    out.Png(ContentPaths::SawTexture(0), Wood({0.95f, 0.82f, 0.62f, 1}, {0.83f, 0.64f, 0.42f, 1}));
    out.Png(ContentPaths::kPaintedWoodTexture, Wood(Color::White(), {0.88f, 0.88f, 0.88f, 1}));
    out.Png(ContentPaths::SawTexture(1), BrushedMetal());
    out.Png(ContentPaths::SawTexture(2), Gold());
    out.Png("Textures/Game/Background.png", Background());
    out.Png("Textures/Fx/Spark.png", RadialDot(64, Color::White(), 1.6f));
    out.Png("Textures/Fx/Shadow.png", RadialDot(128, Color{0.12f, 0.08f, 0.05f, 0.55f}, 1.2f));
    PixelImage confetti(32, 32);
    confetti.Fill(PixelImage::RoundedBox({16, 16}, {12, 8}, 3), Color::White());
    out.Png("Textures/Fx/Confetti.png", confetti);

    // Raw: the board and the cut shape in a level; finished: painted collection parts; fade: the model
    // while it is being spray-painted.
    const Color finishedTint[3] = {{1.0f, 0.86f, 0.72f, 1}, {0.9f, 0.95f, 1.0f, 1}, {1.0f, 0.93f, 0.7f, 1}};
    // The same index selects the texture, the three material paths and the tint, so a further kind
    // needs another finishedTint entry and another saw image above.
    for (int kind = 0; kind < 3; ++kind) {
        const std::string texture = ContentPaths::SawTexture(kind);
        out.Json(ContentPaths::SawRaw(kind) + ".json", MaterialJson("Lit", Color::White(), texture, false));
        out.Json(ContentPaths::SawFinished(kind) + ".json", MaterialJson("Lit", finishedTint[kind], texture, false));
        out.Json(ContentPaths::SawFade(kind) + ".json", MaterialJson("Lit", Color{1, 1, 1, 0.92f}, texture, true));
    }
    out.Json(std::string(ContentPaths::kWaypointMaterial) + ".json", MaterialJson("Lit", {1.0f, 0.98f, 0.92f, 1}, "", false));
    out.Json(std::string(ContentPaths::kWaypointDoneMaterial) + ".json", MaterialJson("Lit", {0.36f, 0.85f, 0.45f, 1}, "", false));
    out.Json(std::string(ContentPaths::kCutGuideMaterial) + ".json", MaterialJson("Unlit", {1, 1, 1, 0.85f}, "", true));
    out.Json(std::string(ContentPaths::kKeyMaterial) + ".json", MaterialJson("Lit", {0.95f, 0.66f, 0.14f, 1}, "", false));
    out.Json(std::string(ContentPaths::kBackgroundMaterial) + ".json",
             MaterialJson("Unlit", Color::White(), "Textures/Game/Background.png", false));
    out.Json(std::string(ContentPaths::kShadowMaterial) + ".json",
             MaterialJson("Unlit", Color::White(), "Textures/Fx/Shadow.png", true));
    out.Json(std::string(ContentPaths::kSparkMaterial) + ".json",
             MaterialJson("Particle", Color::White(), "Textures/Fx/Spark.png", true));
    out.Json(std::string(ContentPaths::kExplosionMaterial) + ".json",
             MaterialJson("Particle", Color::White(), "Textures/Fx/Confetti.png", true));
    out.Json(std::string(ContentPaths::kBeamMaterial) + ".json", MaterialJson("Line", Color::White(), "", false));
}

}  // namespace nf::content
