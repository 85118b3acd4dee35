/*
 * Breaks a string into lines, measures them and positions them in a rect. Generate() gets coloured
 * runs, LineBreaker collects their characters into words and lines, and MakeLine() joins
 * neighbours of one colour into measured pieces that start at x = 0. Generate() then truncates and
 * shifts the lines by the alignment, with y growing upwards. BestFitSize() repeats that pass at
 * different font sizes and looks only at `fits`.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace nf {

namespace {

constexpr float kSlack = 0.01f;  // rounding room when comparing widths and heights

struct Fragment {
    std::string text;
    Color color;
};

// Collects a word apart from the spaces before it, since whether those are drawn is known only
// once the whole word can be measured. A word may hold several fragments, so a colour change
// inside it is no place to break. Run() moves the lines out, so use an instance once.
class LineBreaker {
public:
    LineBreaker(const TextSettings& s, float maxWidth)
        : m_Settings(s), m_Metrics(FontMetrics::Current()), m_MaxWidth(maxWidth) {}

    std::vector<std::vector<Fragment>> Run(const std::vector<TextRun>& runs) {
        for (const TextRun& run : runs)
            for (char c : run.text) {
                if (c == '\n') {
                    FlushWord();
                    m_Spaces.clear();
                    NewLine();
                } else if (c == ' ') {
                    FlushWord();
                    AddChar(m_Spaces, c, run.color);
                } else {
                    AddChar(m_Word, c, run.color);
                }
            }
        // The end of the text closes the last line just as "\n" does, so "a\n" gives two lines,
        // the second empty.
        FlushWord();
        NewLine();
        return std::move(m_Lines);
    }

private:
    static void AddChar(std::vector<Fragment>& to, char c, const Color& color) {
        if (to.empty() || to.back().color != color) to.push_back({{}, color});
        to.back().text += c;
    }
    float Measure(const std::vector<Fragment>& fragments) const {
        float w = 0;
        for (const Fragment& f : fragments) w += m_Metrics.Width(m_Settings.font, m_Settings.fontSize, f.text);
        return w;
    }
    void FlushWord() {
        if (m_Word.empty()) return;
        float wordWidth = Measure(m_Word);
        float spaceWidth = Measure(m_Spaces);
        bool wrap = m_Settings.horizontalOverflow == HorizontalWrapMode::Wrap;
        // An empty line takes a word of any width, which keeps overlong words whole. With a limit
        // of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word starts a new
        // line and the space is dropped.
        if (wrap && !m_Line.empty() && m_LineWidth + spaceWidth + wordWidth > m_MaxWidth + kSlack) {
            NewLine();
            m_Spaces.clear();
            spaceWidth = 0;
        }
        m_Line.insert(m_Line.end(), m_Spaces.begin(), m_Spaces.end());
        m_Line.insert(m_Line.end(), m_Word.begin(), m_Word.end());
        m_LineWidth += spaceWidth + wordWidth;
        m_Spaces.clear();
        m_Word.clear();
    }
    void NewLine() {
        m_Lines.push_back(std::move(m_Line));
        m_Line.clear();
        m_LineWidth = 0;
    }

    const TextSettings& m_Settings;
    const FontMetrics& m_Metrics;
    float m_MaxWidth;
    std::vector<std::vector<Fragment>> m_Lines;
    std::vector<Fragment> m_Line;
    std::vector<Fragment> m_Word;
    std::vector<Fragment> m_Spaces;
    float m_LineWidth = 0;
};

TextLine MakeLine(const std::vector<Fragment>& fragments, const TextSettings& s) {
    const FontMetrics& metrics = FontMetrics::Current();
    TextLine line;
    for (const Fragment& f : fragments) {
        if (!line.pieces.empty() && line.pieces.back().color == f.color)
            line.pieces.back().text += f.text;
        else
            line.pieces.push_back({f.text, f.color, 0, 0});
    }
    for (TextPiece& p : line.pieces) {
        p.x = line.width;
        p.width = metrics.Width(s.font, s.fontSize, p.text);
        line.width += p.width;
    }
    return line;
}

}  // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextSettings& s, const Rect& rect) {
    TextLayout layout;
    layout.fontSize = s.fontSize;
    // `fits` stays true here, so best fit on empty text ends at the largest size.
    if (s.fontSize <= 0 || text.empty()) return layout;
    layout.lineHeight = FontMetrics::Current().LineHeight(s.font, s.fontSize) * s.lineSpacing;
    std::vector<TextRun> runs = s.richText ? RichText::Parse(text, s.color) : std::vector<TextRun>{{std::string(text), s.color}};
    for (const auto& fragments : LineBreaker(s, rect.width).Run(runs)) {
        layout.lines.push_back(MakeLine(fragments, s));
        layout.width = std::max(layout.width, layout.lines.back().width);
    }
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    // Judged before lines are cut below, so truncated text still reports that it does not fit.
    layout.fits = layout.width <= rect.width + kSlack && layout.height <= rect.height + kSlack;
    if (s.verticalOverflow == VerticalWrapMode::Truncate && layout.lineHeight > 0) {
        // A height of 50 with lines of 20 keeps floor(50.01 / 20) = 2 lines.
        auto fitting = static_cast<std::size_t>(std::floor((rect.height + kSlack) / layout.lineHeight));
        layout.lines.resize(std::min(layout.lines.size(), std::max<std::size_t>(1, fitting)));
    }
    float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
    // A block 40 high in a rect 100 high leaves 60 free, so middle alignment puts its top 30 below
    // the rect's top edge.
    float top = rect.yMax() - (rect.height - blockHeight) * FractionFromTop(s.alignment);
    float across = HorizontalFraction(s.alignment);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.top = top - layout.lineHeight * static_cast<float>(i);
        float left = rect.x + (rect.width - line.width) * across;
        for (TextPiece& p : line.pieces) p.x += left;
    }
    return layout;
}

// Binary search, which relies on no larger size fitting once a smaller one fails.
int TextGenerator::BestFitSize(std::string_view text, TextSettings s, const Rect& rect, int minSize, int maxSize) {
    int lo = std::max(1, minSize);
    int hi = std::max(lo, maxSize);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    while (lo < hi) {
        // Rounded up so that mid is above lo: with 10 and 11 left it tries 11, while rounding down
        // would try 10 again and, if that fits, never end.
        int mid = (lo + hi + 1) / 2;
        s.fontSize = mid;
        if (Generate(text, s, rect).fits)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace nf
