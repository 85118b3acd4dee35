/*
 * Checks that measuring text, drawing it and finding its font agree with one another. The
 * rasterizer and the metrics share one font cache, so a measured width and a drawn picture come
 * from the same loaded fonts. The content root is shared state of the process: SetUp sets it
 * before each test, which matters because one test points it at a folder without fonts. Tests
 * about missing fonts note the next log index first and then count only the errors logged from
 * there on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/backend/sdl_gl/TextRasterizer.h"
#include "engine/backend/sdl_gl/TtfFontCache.h"
#include "engine/backend/sdl_gl/TtfFontMetrics.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace nf {
namespace {

class TextRenderingTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(NF_CONTENT_DIR); }

    // Must stay declared before the two members below: members are initialized in declaration
    // order, and both take this pointer in their initializers.
    std::shared_ptr<TtfFontCache> m_Fonts = std::make_shared<TtfFontCache>();
    TextRasterizer m_Text{m_Fonts};
    TtfFontMetrics m_Metrics{m_Fonts};
};

TEST_F(TextRenderingTest, RasterizesInTheRunColourAsWideAsMeasured) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(m_Text.Render("", 40, Color(1, 0, 0, 1), "Wide words", w, h, rgba));
    EXPECT_EQ(w, static_cast<int>(m_Metrics.Width("", 40, "Wide words"))) << "layout and picture must agree";
    EXPECT_LE(h, static_cast<int>(m_Metrics.LineHeight("", 40)));
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(w) * h * 4);
    int covered = 0;
    // Steps through RGBA pixels and looks only at nearly opaque ones, with alpha above 200. These
    // must carry the run's pure red, and there must be enough of them to show that glyphs were
    // really drawn.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i + 3] > 200) {
            ++covered;
            EXPECT_EQ(rgba[i], 255);
            EXPECT_EQ(rgba[i + 1], 0);
        }
    EXPECT_GT(covered, 200);
    EXPECT_FALSE(m_Text.Render("", 40, Color::White(), "", w, h, rgba)) << "nothing to draw";
}

TEST_F(TextRenderingTest, MetricsGrowWithTextAndSize) {
    EXPECT_GT(m_Metrics.Width("", 32, "WWWW"), m_Metrics.Width("", 32, "iiii"));
    // Twice the size should give twice the width, but glyph advances need not scale exactly, so a
    // difference of up to 4 is accepted.
    EXPECT_NEAR(m_Metrics.Width("", 64, "Fold"), 2 * m_Metrics.Width("", 32, "Fold"), 4);
    EXPECT_GT(m_Metrics.LineHeight("", 64), m_Metrics.LineHeight("", 32));
    EXPECT_EQ(m_Metrics.Width("", 32, ""), 0);
}

// The sizes 30 and 31 differ so that the second request is not simply a repeat of the first. One
// error for both shows that a missing font is reported once, not once per size.
TEST_F(TextRenderingTest, AMissingFontFallsBackToTheDefaultWithOneError) {
    const uint64_t from = Log::NextIndex();
    ASSERT_TRUE(m_Fonts->Get("Fonts/NoSuchFont.ttf", 30));
    ASSERT_TRUE(m_Fonts->Get("Fonts/NoSuchFont.ttf", 31));
    EXPECT_EQ(m_Metrics.Width("Fonts/NoSuchFont.ttf", 30, "abc"), m_Metrics.Width("", 30, "abc"));
    int errors = 0;
    for (const LogLine& line : Log::LinesSince(from))
        errors += line.level == LogLevel::Error && line.text.find("Fonts/NoSuchFont.ttf") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(m_Fonts->Get("../outside.ttf", 30) == nullptr) << "an escaping path gets the default font too";
}

TEST_F(TextRenderingTest, TheGameFontMissingFromTheContentIsTheSystemsCopyWithoutAnError) {
    // A distribution's package leaves the font to the system's font package: its content has no Fonts folder.
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("nf-fontless-content-" + std::to_string(::getpid()));
    // The folder is left empty, so none of the font names below can be found in the content. The
    // process id in its name keeps test programs running at the same time apart.
    std::filesystem::create_directories(root);
    Resources::SetRoot(root);
    const uint64_t from = Log::NextIndex();
    // The same font spelled three ways: in full, without its extension and with a leading "./".
    // Each has to be recognized as the game font, or it would be logged as missing.
    for (const char* font : {"Fonts/DejaVuSans-Bold.ttf", "Fonts/DejaVuSans-Bold", "./Fonts/DejaVuSans-Bold.ttf"})
        EXPECT_EQ(m_Metrics.Width(font, 30, "Fold"), m_Metrics.Width("", 30, "Fold")) << font;
    EXPECT_GT(m_Metrics.Width("", 30, "Fold"), 0);
    for (const LogLine& line : Log::LinesSince(from))
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    ASSERT_TRUE(m_Fonts->Get("Fonts/NoSuchFont.ttf", 30)) << "another missing font still gets the default";
    int errors = 0;
    for (const LogLine& line : Log::LinesSince(from)) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "and its one error";
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace nf
