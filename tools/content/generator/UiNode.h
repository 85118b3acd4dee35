#pragma once
#include <string>
#include <vector>

#include "engine/ui/TextAnchor.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

// A catalogue text a label shows in the player's language: its id and the arguments put into it.
struct TextId {
    std::string id;
    std::vector<std::string> args = {};
};

// Helpers for UI objects of the templates: rect transforms, images and texts. A label's text is a
// catalogue text (TextId) wherever it is language; a plain string is for what is not (numbers, signs).
class UiNode {
public:
    struct Rect {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 position{0, 0};
        Vector2 size{100, 100};
    };
    // Anchored at one point of the parent (0…1 on each axis), pivot there too.
    static Rect At(const Vector2& anchor, const Vector2& position, const Vector2& size);
    // Covering the parent, inset by `inset` canvas units on every side.
    static Rect Fill(float inset = 0);

    static NodeBuilder Make(const std::string& name, const Rect& rect);
    static TemplateJson ImageFields(const std::string& sprite, const Color& colour, bool raycast, bool sliced);
    static TemplateJson TextFields(const std::string& text, int size, const Color& colour, TextAnchor alignment);
    static TemplateJson TextFields(const TextId& text, int size, const Color& colour, TextAnchor alignment);
    // A text that shrinks down to `minSize` where `text` would not fit its rect at `size`.
    static TemplateJson FittedTextFields(const std::string& text, int size, int minSize, const Color& colour,
                                         TextAnchor alignment);
    static TemplateJson FittedTextFields(const TextId& text, int size, int minSize, const Color& colour,
                                         TextAnchor alignment);
    // A node showing `sprite` (none: a plain colour), and one showing `text`.
    static NodeBuilder Image(const std::string& name, const Rect& rect, const std::string& sprite, const Color& colour,
                             bool sliced = false, bool raycast = false);
    static NodeBuilder Label(const std::string& name, const Rect& rect, const std::string& text, int size, const Color& colour,
                             TextAnchor alignment = TextAnchor::MiddleCenter);
    static NodeBuilder Label(const std::string& name, const Rect& rect, const TextId& text, int size, const Color& colour,
                             TextAnchor alignment = TextAnchor::MiddleCenter);

    // A progress bar (a Slider the player cannot move, 0…1): by default in the game's orange on a faint
    // track, the fill `fillInset` inside the track. The caller adds its texts.
    static constexpr Color kBarFill{1.0f, 0.56f, 0.2f, 1};
    static constexpr Color kBarTrack{0.16f, 0.22f, 0.4f, 0.2f};
    static NodeBuilder ProgressBar(const std::string& name, const Rect& rect, float fillInset, const Color& fill = kBarFill,
                                   const Color& track = kBarTrack);

    // A CanvasScaler's fields for the 1080 × 1920 reference screen: the whole reference area stays on
    // screen at any aspect (a wider screen adds room at the sides, a taller one above and below).
    static TemplateJson ScalerFields();
    // "Canvas": a screen's canvas drawn over everything, scaled for the reference screen; on `layer`
    // when it is not the default one.
    static NodeBuilder ScreenCanvas(int layer = 0);
    // A white round button with a clicking sound and an icon of `iconSize` in `ink` at its middle.
    static NodeBuilder RoundIconButton(const std::string& name, const Rect& rect, const std::string& icon, float iconSize,
                                       const Color& ink);
};

}  // namespace nf::content
