/*
 * Draws the HUD's sprites in code and hands them to the ContentWriter. A shape is a function
 * giving a point's distance, below zero inside; unions, cuts and turns combine small shapes, and a
 * fill paints the result in one colour. Later fills cover earlier ones, so their order is the
 * layering. Write runs all the drawings, and the two sliced sprites also get a JSON file with
 * their borders.
 */
#include "tools/content/generator/UiSprites.h"

#include <cmath>

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/PixelImage.h"

namespace nf::content {

namespace {

using D = PixelImage::Distance;

// A filled shape with an outline of the given width around it.
void Outlined(PixelImage& img, const D& shape, const Color& fill, const Color& edge, float width) {
    // Taking the width off the distance grows the shape: with width 5, a point 4 px outside gives
    // −1 and counts as inside. The larger shape is painted first, or it would cover the fill.
    img.Fill([&](const Vector2& p) { return shape(p) - width; }, edge);
    img.Fill(shape, fill);
}

// Turns the sampled point back by the angle and asks the unturned shape: at 90 degrees the offset
// (44, 0) is looked up at (0, −44). The lambda captures copies because it outlives this call.
D Rotated(const D& shape, const Vector2& centre, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return [=](const Vector2& p) {
        const Vector2 d = p - centre;
        return shape(centre + Vector2(d.x * c + d.y * s, -d.x * s + d.y * c));
    };
}

void SlicedSprite(ContentWriter& out, const std::string& json, const std::string& png, int size, float radius) {
    PixelImage img(size, size);
    img.Fill(PixelImage::RoundedBox(Vector2(size / 2.0f), Vector2(size / 2.0f - 1), radius), Color::White());
    out.Png(png, img);
    TemplateJson sprite = TemplateJson::object();
    sprite["texture"] = png;
    // Two borders must leave a middle between them: Panel keeps 96 − 2 × 40 = 16 px, Pill 40 − 2 ×
    // 19 = 2 px.
    const int border = static_cast<int>(std::ceil(radius));
    sprite["border"] = {border, border, border, border};
    out.Json(json, sprite);
}

PixelImage KeyIcon() {
    PixelImage img(128, 128);
    const Color gold{1.0f, 0.8f, 0.22f, 1}, edge{0.48f, 0.29f, 0.04f, 1};
    const D ring = PixelImage::Subtract(PixelImage::Circle({38, 64}, 26), PixelImage::Circle({38, 64}, 12));
    const D shaft = PixelImage::RoundedBox({80, 64}, {36, 8}, 4);
    const D tooth1 = PixelImage::RoundedBox({100, 80}, {6, 10}, 2);
    const D tooth2 = PixelImage::RoundedBox({84, 78}, {5, 8}, 2);
    // Joined into one distance first, so that the outline follows the whole silhouette instead of
    // crossing it where parts overlap.
    const D key = PixelImage::Union(PixelImage::Union(ring, shaft), PixelImage::Union(tooth1, tooth2));
    Outlined(img, key, gold, edge, 5);
    img.Fill(PixelImage::Capsule({24, 52}, {34, 44}, 3), Color{1, 1, 0.85f, 0.9f});
    return img;
}

PixelImage Gear() {
    PixelImage img(128, 128);
    const Vector2 c(64, 64);
    D gear = PixelImage::Circle(c, 36);
    // The tooth spans 32 to 56 px from the centre, so it overlaps the disc of radius 36 and stays
    // within the 64 px half image.
    for (int i = 0; i < 8; ++i)
        gear = PixelImage::Union(gear, Rotated(PixelImage::RoundedBox(c + Vector2(0, -44), {10, 12}, 3), c, 45.0f * i));
    img.Fill(PixelImage::Subtract(gear, PixelImage::Circle(c, 15)), Color::White());
    return img;
}

PixelImage Hand() {
    PixelImage img(192, 192);
    const Color skin{1, 1, 1, 1}, edge{0.16f, 0.2f, 0.33f, 1};
    D hand = PixelImage::RoundedBox({100, 128}, {38, 40}, 22);                       // palm
    hand = PixelImage::Union(hand, PixelImage::Capsule({84, 30}, {84, 110}, 14));     // index finger
    hand = PixelImage::Union(hand, PixelImage::Capsule({110, 86}, {110, 112}, 13));   // middle
    hand = PixelImage::Union(hand, PixelImage::Capsule({132, 94}, {132, 118}, 12));   // ring
    hand = PixelImage::Union(hand, PixelImage::Capsule({62, 140}, {44, 112}, 13));    // thumb
    Outlined(img, hand, skin, edge, 6);
    img.Fill(PixelImage::Capsule({84, 36}, {84, 44}, 7), Color{0.85f, 0.9f, 1.0f, 1});  // nail
    return img;
}

PixelImage Toggle(bool on) {
    PixelImage img(160, 88);
    const Color track = on ? Color{0.30f, 0.80f, 0.46f, 1} : Color{0.72f, 0.75f, 0.82f, 1};
    img.Fill(PixelImage::RoundedBox({80, 44}, {76, 38}, 38), track);
    // Both positions are centres of the track's rounded ends, 4 + 38 = 42 and 156 − 38 = 118,
    // which leaves 7 px of track around the knob.
    const Vector2 knob(on ? 118.0f : 42.0f, 44);
    img.Fill(PixelImage::Circle(knob + Vector2(0, 3), 32), Color{0, 0, 0, 0.18f});
    img.Fill(PixelImage::Circle(knob, 31), Color::White());
    return img;
}

PixelImage Gem() {
    PixelImage img(96, 96);
    const Color edge{0.05f, 0.28f, 0.52f, 1};
    const std::vector<Vector2> outline{{24, 18}, {72, 18}, {88, 36}, {48, 84}, {8, 36}};
    Outlined(img, PixelImage::PolygonShape(outline), Color{0.32f, 0.78f, 1.0f, 1}, edge, 4);
    // The facets reuse the outline's corners and must move with it; the middle triangle and the
    // upper right keep the base fill.
    img.Fill(PixelImage::PolygonShape({{24, 18}, {48, 18}, {36, 36}, {8, 36}}), Color{0.75f, 0.95f, 1.0f, 1});
    img.Fill(PixelImage::PolygonShape({{8, 36}, {36, 36}, {48, 84}}), Color{0.2f, 0.6f, 0.92f, 1});
    img.Fill(PixelImage::PolygonShape({{60, 36}, {88, 36}, {48, 84}}), Color{0.12f, 0.48f, 0.82f, 1});
    return img;
}

// The video mark on buttons that lead to a video offer: a white screen with a play triangle cut out.
PixelImage VideoMark() {
    PixelImage img(96, 72);
    const D screen = PixelImage::RoundedBox({48, 36}, {44, 32}, 14);
    const D play = PixelImage::PolygonShape({{38, 20}, {64, 36}, {38, 52}});
    img.Fill(PixelImage::Subtract(screen, play), Color::White());
    return img;
}

}  // namespace

void UiSprites::Write(ContentWriter& out) {
    SlicedSprite(out, ContentPaths::kPanelSprite, "Textures/UI/Panel.png", 96, 40);
    SlicedSprite(out, ContentPaths::kPillSprite, "Textures/UI/Pill.png", 40, 19);
    PixelImage circle(128, 128);
    circle.Fill(PixelImage::Circle({64, 64}, 62), Color::White());
    out.Png(ContentPaths::kCircleSprite, circle);
    out.Png(ContentPaths::kKeySprite, KeyIcon());
    out.Png(ContentPaths::kGearSprite, Gear());
    out.Png(ContentPaths::kHandSprite, Hand());
    out.Png(ContentPaths::kToggleOffSprite, Toggle(false));
    out.Png(ContentPaths::kToggleOnSprite, Toggle(true));
    out.Png(ContentPaths::kGemSprite, Gem());
    out.Png(ContentPaths::kVideoSprite, VideoMark());
}

}  // namespace nf::content
