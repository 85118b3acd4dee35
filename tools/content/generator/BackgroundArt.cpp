/*
 * Paints each numbered background in two passes: a vertical gradient between two theme colours,
 * then a pattern blended over it in the accent colour. The number selects both the row of kThemes
 * and the random seed. Stripes and waves meet across the side edges because a whole number of
 * periods fits the width, while dots, bubbles and sparkles are drawn again one width to each side.
 */
#include "tools/content/generator/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/DeterministicRandom.h"
#include "tools/content/generator/PixelImage.h"
#include "tools/content/generator/ValueNoise.h"

namespace nf::content {

namespace {

constexpr float kTau = 6.2831853f;

enum class Pattern { Clouds, Stripes, Dots, Waves, Bubbles, Sparkles };

struct Theme {
    Color top, bottom, accent;
    Pattern pattern;
};

// Indexed by number - 1, so the row order fixes which file shows which theme, and a larger kCount
// needs more rows here.
const Theme kThemes[BackgroundArt::kCount] = {
    {{0.47f, 0.76f, 0.96f, 1}, {0.99f, 0.88f, 0.74f, 1}, {1, 1, 1, 0.35f}, Pattern::Clouds},
    {{0.55f, 0.86f, 0.74f, 1}, {0.96f, 0.97f, 0.80f, 1}, {1, 1, 1, 0.16f}, Pattern::Stripes},
    {{0.74f, 0.66f, 0.95f, 1}, {0.99f, 0.85f, 0.90f, 1}, {1, 1, 1, 0.22f}, Pattern::Dots},
    {{0.99f, 0.68f, 0.52f, 1}, {1.00f, 0.90f, 0.70f, 1}, {1, 1, 1, 0.25f}, Pattern::Waves},
    {{0.40f, 0.80f, 0.88f, 1}, {0.82f, 0.96f, 0.93f, 1}, {1, 1, 1, 0.28f}, Pattern::Bubbles},
    {{0.60f, 0.70f, 0.96f, 1}, {0.95f, 0.80f, 0.93f, 1}, {1, 1, 0.9f, 0.55f}, Pattern::Sparkles},
};

Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A shape drawn at x and one picture width to either side, so it wraps across the left and right edges.
void FillWrapped(PixelImage& img, const std::function<PixelImage::Distance(float dx)>& shape, const Color& c) {
    // A dot centred at x = 0 shows only its right half; the copy at x = 220 supplies the left half
    // at the other edge. There are no copies above or below.
    for (const float dx : {-static_cast<float>(img.width()), 0.0f, static_cast<float>(img.width())}) img.Fill(shape(dx), c);
}

void DrawPattern(PixelImage& img, const Theme& theme, DeterministicRandom& random) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    switch (theme.pattern) {
        case Pattern::Clouds: {
            const ValueNoise noise(501, 4);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const float n = noise.Fractal(x / w * 4, y / h * 5, 3);
                    // Noise up to 0.55 leaves the gradient alone, 0.75 gives a strength of 0.6 and
                    // about 0.88 reaches full strength, which gives the clouds soft edges.
                    img.Blend(x, y, theme.accent, std::clamp((n - 0.55f) * 3.0f, 0.0f, 1.0f));
                }
            break;
        }
        case Pattern::Stripes:
            // Diagonal bands whose period divides the width, so they meet across the edges.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    // At a width of 220 one period is 44 pixels and five fit across. The threshold
                    // of 0.35 on the sine fills about 39 percent of each period, roughly 17
                    // pixels.
                    const float phase = (static_cast<float>(x) + static_cast<float>(y)) / (w / 5);
                    img.Blend(x, y, theme.accent, std::sin(phase * kTau) > 0.35f ? 1.0f : 0.0f);
                }
            break;
        case Pattern::Dots:
            for (int row = 0; row < 9; ++row)
                for (int column = 0; column < 6; ++column) {
                    // Odd rows are shifted by half a column, about 18 pixels, which staggers the
                    // dots.
                    const Vector2 centre((column + (row % 2) * 0.5f) * w / 6, (row + 0.5f) * h / 9);
                    FillWrapped(img, [&](float dx) { return PixelImage::Circle(centre + Vector2(dx, 0), 6); }, theme.accent);
                }
            break;
        case Pattern::Waves:
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    // Two whole sine waves span the width, so the height of the line is the same
                    // at both side edges.
                    const float crest = std::sin(static_cast<float>(x) / w * 2 * kTau) * 6;
                    // Adding h keeps the value positive where the crest is negative: y = 0 with a
                    // crest of -6 gives 264, whose remainder 24 lies outside the 5 pixel line. As
                    // 270 is a multiple of 30, the addition does not move the lines.
                    const float band = std::fmod(static_cast<float>(y) + crest + h, 30.0f);
                    img.Blend(x, y, theme.accent, band < 5 ? 1.0f : 0.0f);
                }
            break;
        case Pattern::Bubbles:
            for (int i = 0; i < 22; ++i) {
                const Vector2 centre(random.Range(0.0f, w), random.Range(0.0f, h));
                const float radius = random.Range(4.0f, 17.0f);
                FillWrapped(img, [&](float dx) { return PixelImage::Circle(centre + Vector2(dx, 0), radius); }, theme.accent);
            }
            break;
        case Pattern::Sparkles:
            for (int i = 0; i < 26; ++i) {
                const Vector2 c(random.Range(0.0f, w), random.Range(0.0f, h));
                const float size = random.Range(3.0f, 8.0f);
                FillWrapped(img, [&](float dx) {
                    const Vector2 at = c + Vector2(dx, 0);
                    return PixelImage::PolygonShape({at + Vector2(0, -size), at + Vector2(size * 0.3f, 0), at + Vector2(0, size),
                                                     at + Vector2(-size * 0.3f, 0)});
                }, theme.accent);
            }
            break;
    }
}

PixelImage Picture(int number) {
    // The number must lie in 1 to kCount; it is not checked before it indexes the table.
    const Theme& theme = kThemes[number - 1];
    PixelImage img(BackgroundArt::kWidth, BackgroundArt::kHeight);
    // Dividing by the height less one gives the last row, 269, exactly the bottom colour.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.Set(x, y, Mix(theme.top, theme.bottom, static_cast<float>(y) / static_cast<float>(img.height() - 1)));
    // The seed differs per picture, so two pictures of the same pattern would still differ. Only
    // Bubbles and Sparkles draw from it.
    DeterministicRandom random(7000u + static_cast<uint32_t>(number));
    DrawPattern(img, theme, random);
    return img;
}

}  // namespace

std::string BackgroundArt::File(int number) { return "Background/Background_test_" + std::to_string(number) + ".png"; }

void BackgroundArt::Write(ContentWriter& out) {
    for (int number = 1; number <= kCount; ++number) out.Png(File(number), Picture(number));
}

}  // namespace nf::content
