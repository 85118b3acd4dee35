/*
 * Checks text from markup to finished lines: first the split into coloured runs, then wrapping,
 * alignment, truncation and best fit, and last the Text component that puts these to use. The
 * layout tests install fixed-width metrics, so each expected number can be worked out by counting
 * characters. The metrics are installed globally, so every fixture that sets them removes them
 * again in TearDown.
 */
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextGenerator.h"

namespace nf::test {
namespace {

// Half alpha makes it visible whether a tag's colour is multiplied by the base alpha or replaces
// it.
const Color kBase{0.2f, 0.2f, 0.2f, 0.5f};
const Color kRed{1, 0, 0, 0.5f};  // tag colours take the base alpha

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<TextRun> expected;
};

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    // Markup that can't be read stays in the text as typed and keeps the base colour. For "hex
    // with alpha", 80 is 128 of 255, and times the base 0.5 that gives about 0.25.
    const ParseCase cases[] = {
        {"plain", "Get 3 keys", {{"Get 3 keys", kBase}}},
        {"hex", "Get <color=#FF0000>3</color> keys", {{"Get ", kBase}, {"3", kRed}, {" keys", kBase}}},
        {"name", "Get <color=red>3</color> keys", {{"Get ", kBase}, {"3", kRed}, {" keys", kBase}}},
        {"quoted name", "<color=\"red\">3</color>", {{"3", kRed}}},
        {"hex with alpha", "<color=#00FF0080>go</color>", {{"go", Color(0, 1, 0, 128.0f / 255 * 0.5f)}}},
        {"nested", "<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", kRed}, {"b", Color(0, 0, 1, 0.5f)}, {"c", kRed}}},
        {"left open", "x<color=red>y", {{"x", kBase}, {"y", kRed}}},
        {"stray close is text", "a</color>b", {{"a</color>b", kBase}}},
        {"bad colour is text", "<color=#12>x</color>", {{"<color=#12>x</color>", kBase}}},
        {"unknown name is text", "<color=plaid>x", {{"<color=plaid>x", kBase}}},
        {"other tags are text", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"unterminated tag is text", "<color=red", {{"<color=red", kBase}}},
        {"empty", "", {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.expected);
    }
    EXPECT_EQ(RichText::StripTags("Get <color=red>3</color> keys"), "Get 3 keys");
}

// Every character 10 px wide at size 20 (half the size), lines as tall as the size.
class MonospaceMetrics final : public FontMetrics {
public:
    // Counts bytes, not characters, so the expected widths hold only for ASCII test strings.
    float Width(const std::string&, int fontSize, std::string_view utf8) const override {
        return 0.5f * static_cast<float>(fontSize) * static_cast<float>(utf8.size());
    }
    float LineHeight(const std::string&, int fontSize) const override { return static_cast<float>(fontSize); }
};

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { FontMetrics::Install(std::make_shared<MonospaceMetrics>()); }
    // Without this the fixed-width metrics would stay in place for tests that run later in the
    // same process.
    void TearDown() override { FontMetrics::Install(nullptr); }
    // Joins the pieces of each line into one string, so tests can compare line breaks without
    // regard to colours or positions.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const TextLine& line : layout.lines) {
            std::string s;
            for (const TextPiece& p : line.pieces) s += p.text;
            out.push_back(s);
        }
        return out;
    }
    TextSettings settings;
    const Rect rect{0, 0, 100, 60};  // 10 characters wide, 3 lines tall at size 20
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
    settings.fontSize = 20;
    TextLayout layout = TextGenerator::Generate("one two three four\nfive", settings, rect);
    // "one two" is 70 wide, and " three" would bring it to 130, past the 100 of the rect. "three
    // four" is exactly 100, so a line that just fills the width still fits. The space at a wrap
    // belongs to neither line.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one two", "three four", "five"}));
    EXPECT_FLOAT_EQ(layout.lines[1].width, 100);
    EXPECT_TRUE(layout.fits);
    // A word wider than the line stays whole and overflows.
    layout = TextGenerator::Generate("a extraordinarily b", settings, rect);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"a", "extraordinarily", "b"}));
    // The 15 letters take 150 of the 100 available; `fits` reports the overflow in width although
    // three lines fit in height.
    EXPECT_FALSE(layout.fits);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(TextGenerator::Generate("one two three four", settings, rect)),
              std::vector<std::string>{"one two three four"});
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
    settings.fontSize = 20;
    struct Case {
        TextAnchor anchor;
        float firstX, firstTop;
    };
    // "abcd" is 40 wide and one 20-tall line in the 100×60 rect.
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 60},     {TextAnchor::UpperRight, 60, 60},
                          {TextAnchor::MiddleCenter, 30, 40}, {TextAnchor::LowerCenter, 30, 20},
                          {TextAnchor::LowerRight, 60, 20}};
    // y grows upwards, so the top line starts at 60, the rect's upper edge. Centred, x is (100 -
    // 40) / 2 = 30 and the top is 30 + 20 / 2 = 40; at the bottom the line's top is its own
    // height, 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        settings.alignment = c.anchor;
        TextLayout layout = TextGenerator::Generate("abcd", settings, rect);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FLOAT_EQ(layout.lines[0].pieces[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.lines[0].top, c.firstTop);
    }
}

TEST_F(TextLayoutTest, ColouredPiecesKeepTheirPlaceOnTheLine) {
    settings.fontSize = 20;
    settings.color = Color::White();
    TextLayout layout = TextGenerator::Generate("ab <color=red>cd</color> ef", settings, Rect(0, 0, 1000, 20));
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& pieces = layout.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "cd");
    EXPECT_EQ(pieces[1].color, Color(1, 0, 0, 1));
    // The tags take no room: "ab " is 3 characters, so "cd" starts at 30, and its own 20 put the
    // next piece at 50.
    EXPECT_FLOAT_EQ(pieces[1].x, 30);
    EXPECT_FLOAT_EQ(pieces[2].x, 50);
}

TEST_F(TextLayoutTest, TruncationKeepsTheLinesThatFitButAlwaysTheFirst) {
    settings.fontSize = 20;
    TextLayout layout = TextGenerator::Generate("1\n2\n3\n4\n5", settings, rect);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(layout.fits);
    // The height counts all five lines, 5 × 20, not just the three that were kept.
    EXPECT_FLOAT_EQ(layout.height, 100);
    EXPECT_EQ(TextGenerator::Generate("only", settings, Rect(0, 0, 100, 5)).lines.size(), 1u);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate("1\n2\n3\n4\n5", settings, rect).lines.size(), 5u);
}

TEST_F(TextLayoutTest, BestFitFindsTheLargestSizeThatFits) {
    // "abcdefghij klmno": at size s a character is s/2 wide; 100 wide holds 200/s characters.
    EXPECT_EQ(TextGenerator::BestFitSize("abcdefghij", settings, rect, 10, 40), 20);
    // Two characters at 40 are 40 wide and one line is 40 tall, so the upper limit is what stops
    // the search.
    EXPECT_EQ(TextGenerator::BestFitSize("ab", settings, rect, 10, 40), 40);
    // Even at 10 the 26 letters are 130 wide, so the result is the lower limit although the text
    // overflows.
    EXPECT_EQ(TextGenerator::BestFitSize("abcdefghijklmnopqrstuvwxyz", settings, rect, 10, 40), 10);  // none fits
}

// Combines the UI world with the fixed-width metrics, because a Text needs a canvas to sit on and
// known widths to be checked against.
class TextComponentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FontMetrics::Install(std::make_shared<MonospaceMetrics>());
        canvas = MakeCanvas();
    }
    void TearDown() override {
        FontMetrics::Install(nullptr);
        UiFixture::TearDown();
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextComponentTest, BestFitAndPreferredSize) {
    Text* t = MakeText("Title", *canvas, "abcdefghij", Vector2(100, 60));
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    EXPECT_EQ(t->Layout().fontSize, 20);
    // The text is a plain field with no setter to call, so Layout() itself has to notice the
    // change.
    t->text = "ab";
    EXPECT_EQ(t->Layout().fontSize, 40);  // a changed text is laid out again

    t->resizeTextForBestFit = false;
    t->fontSize = 20;
    t->text = "one two three four";
    // The preferred width ignores wrapping: 18 characters × 10. The preferred height does wrap at
    // the current width of 100, giving "one two" and "three four", 2 × 20.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 180);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 40);
    EXPECT_EQ(t->PlainText(), "one two three four");
}

}  // namespace
}  // namespace nf::test
