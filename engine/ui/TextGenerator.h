#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace nf {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextSettings {
    std::string font;  // resource path; empty = the default font
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    Color color;
    bool operator==(const TextSettings&) const = default;
};

// A stretch of one colour on a line. x is its left edge in the rect's space.
struct TextPiece {
    std::string text;
    Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float top = 0;  // top edge of the line box in the rect's space; the box is lineHeight tall
};

struct TextLayout {
    int fontSize = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // lines × lineHeight, before truncation
    bool fits = true;  // every line fits the width and all lines the height
};

// Breaks text into lines (at "\n", and at spaces when wrapping; a word longer than the width stays
// whole) and places them in a rect by the alignment, measured with FontMetrics::Current(). Spaces at a
// wrap or at the end of a line are dropped. Truncating keeps the lines that fit the height (at least
// the first).
class TextGenerator {
public:
    static TextLayout Generate(std::string_view text, const TextSettings& settings, const Rect& rect);
    // The largest size in [minSize, maxSize] at which the text fits the rect; minSize when none does.
    static int BestFitSize(std::string_view text, TextSettings settings, const Rect& rect, int minSize, int maxSize);
};

}  // namespace nf
