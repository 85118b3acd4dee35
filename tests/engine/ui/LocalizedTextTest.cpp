/*
 * Checks that labels given a text id follow the chosen language and shrink when a translation is
 * too long for their rect. The fixture writes small catalogues to a temporary folder, points the
 * resources at it and installs a font measure with simple numbers, so widths can be worked out by
 * hand. Catalogues, root and measure are in place before the UI is set up, and the UI is torn down
 * before they go.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "UiFixture.h"

#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/locale/Localization.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LocalizedTexts.h"

namespace nf::test {
namespace {

// Every character half the font size wide, lines as tall as the size.
class HalfWidthMetrics final : public FontMetrics {
public:
    // Counts UTF-8 bytes, so texts whose width matters here keep to ASCII. SPIELENSPIEL at size 20
    // is 12 * 10 = 120 wide.
    float Width(const std::string&, int fontSize, std::string_view utf8) const override {
        return 0.5f * static_cast<float>(fontSize) * static_cast<float>(utf8.size());
    }
    float LineHeight(const std::string&, int fontSize) const override { return static_cast<float>(fontSize); }
};

// A world with two small catalogues: "go" is 4 letters in English and 12 in German.
class LocalizedTextTest : public UiFixture {
protected:
    void SetUp() override {
        ResetProcessState();
        // The folder carries the test's name, so different tests do not write into each other's
        // files.
        m_Root = std::filesystem::temp_directory_path() /
                 ("nf-localized-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Has to come before Write, since opening a file for writing does not create its folder.
        std::filesystem::create_directories(m_Root / "Texts");
        Write("Texts/Languages.json", R"({"source": "en", "languages": ["en", "de"]})");
        Write("Texts/en.json", R"({"language": "en", "name": "English", "texts": {"go": "PLAY",
              "keys": {"one": "{0} KEY", "other": "{0} KEYS"}}})");
        Write("Texts/de.json", R"({"language": "de", "name": "Deutsch", "texts": {"go": "SPIELENSPIEL",
              "keys": {"one": "{0} SCHLÜSSEL", "other": "{0} SCHLÜSSEL"}}})");
        Resources::SetRoot(m_Root);
        FontMetrics::Install(std::make_shared<HalfWidthMetrics>());
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }
    void TearDown() override {
        UiFixture::TearDown();
        FontMetrics::Install(nullptr);
        ResetProcessState();
        std::filesystem::remove_all(m_Root);
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anything reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_Root / path) << text; }

    Canvas* canvas = nullptr;
    std::filesystem::path m_Root;
};

TEST_F(LocalizedTextTest, ALabelFollowsEveryLanguageChangeActiveOrNot) {
    Text* shown = MakeText("Shown", *canvas, "", {200, 40});
    Text* hidden = MakeText("Hidden", *canvas, "", {200, 40});
    // The argument fills {0}, and the count picks the form: 1 takes "one", while 3 below takes
    // "other".
    shown->SetTextId("keys", {"1"});
    hidden->SetTextId("go");
    // Switched off before the language changes, so the update has to reach inactive labels too.
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(shown->text, "1 KEY");
    EXPECT_EQ(hidden->text, "PLAY");

    ASSERT_TRUE(Localization::Choose("de"));
    Frame();
    EXPECT_EQ(shown->text, "1 SCHLÜSSEL");
    EXPECT_EQ(hidden->text, "SPIELENSPIEL");

    shown->SetTextId("keys", {"3"});
    EXPECT_EQ(shown->text, "3 SCHLÜSSEL");
    // An empty id empties the label and it stops following the language.
    shown->SetTextId("");
    ASSERT_TRUE(Localization::Choose("en"));
    Frame();
    EXPECT_EQ(shown->text, "");
    EXPECT_EQ(hidden->text, "PLAY");
}

TEST_F(LocalizedTextTest, ACatalogueLabelShrinksToFitItsRectDownToItsLimit) {
    // 100 wide at size 20: 10 letters fit.
    Text* label = MakeText("Label", *canvas, "", {100, 40});
    label->fontSize = 20;
    // Keeps the text from wrapping, so its full width on one line decides whether it fits.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->SetTextId("go");
    EXPECT_EQ(label->Layout().fontSize, 20);
    EXPECT_TRUE(label->Layout().fits);

    ASSERT_TRUE(Localization::Choose("de"));
    // Brings the labels up to date at once, without running a frame.
    LocalizedTexts::Of(*world).Refresh();
    EXPECT_EQ(label->text, "SPIELENSPIEL");
    // 16 is the largest size that fits: 12 letters of 8 make 96, while size 17 would need 102 of
    // the 100 available.
    EXPECT_EQ(label->Layout().fontSize, 16) << "12 letters of 8 px";
    EXPECT_TRUE(label->Layout().fits);

    // Not below 60 % of its size: then it is reported as not fitting.
    label->rectTransform()->SetSizeDelta({60, 40});
    EXPECT_EQ(label->Layout().fontSize, label->ShrinkMinSize());
    EXPECT_EQ(label->ShrinkMinSize(), 12);
    EXPECT_FALSE(label->Layout().fits);

    // A literal text keeps its size.
    Text* plain = MakeText("Plain", *canvas, "SPIELENSPIEL", {100, 40});
    // At 120 wide in a rect of 100 this would shrink if it came from a catalogue.
    plain->fontSize = 20;
    plain->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(plain->Layout().fontSize, 20);
}

}  // namespace
}  // namespace nf::test
