#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The rich-text colour tags of UI text: <color=#RRGGBB>…</color>, <color=#RRGGBBAA>, or a colour name
// (red, green, blue, white, black, yellow, cyan, magenta, grey, orange, …). Tags nest. A tag's alpha
// multiplies the base colour's alpha, so fading a text fades its coloured words too. Text that is not a
// well-formed colour tag (an unknown tag, a bad colour, a stray </color>) is shown as it is; a tag left
// open colours the rest of the text.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
    // The text without its colour tags.
    static std::string StripTags(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is none of these.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace nf
