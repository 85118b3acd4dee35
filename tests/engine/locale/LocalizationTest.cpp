/*
 * Checks how text ids become displayed texts: the plural category for a number, the parsing and
 * formatting of one JSON catalogue, and the choice among several languages. The early tests call
 * static functions or parse inline JSON and touch no files. The tests on LocalizationContent write
 * a small Texts directory under a temporary root, point Resources at it and go through
 * Localization's static interface. What that interface holds outlives a single call, so the
 * fixture resets process state before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/locale/Localization.h"
#include "engine/locale/PluralRules.h"
#include "engine/locale/TextCatalogue.h"

namespace nf {
namespace {

TEST(PluralRules, CategoriesFollowEachLanguage) {
    struct Case {
        const char* language;
        long long n;
        const char* category;
    };
    // Russian goes by the last digit unless the number ends in 11 to 14: 21 is "one" and 24 "few",
    // but 11, 13 and 111 are "many". Polish keeps "one" for 1 itself, so 21 is "many". The
    // unlisted "xx" still gives "one" for 1, and -1 counts like 1.
    const Case cases[] = {
        {"en", 1, "one"},    {"en", 0, "other"},  {"en", 2, "other"},   {"de", 1, "one"},    {"tr", 5, "other"},
        {"fr", 0, "one"},    {"fr", 1, "one"},    {"fr", 2, "other"},   {"pt-BR", 0, "one"}, {"pt-BR", 2, "other"},
        {"id", 1, "other"},  {"ru", 1, "one"},    {"ru", 21, "one"},    {"ru", 11, "many"},  {"ru", 3, "few"},
        {"ru", 13, "many"},  {"ru", 24, "few"},   {"ru", 5, "many"},    {"ru", 0, "many"},   {"ru", 111, "many"},
        {"pl", 1, "one"},    {"pl", 21, "many"},  {"pl", 22, "few"},    {"pl", 12, "many"},  {"pl", 5, "many"},
        {"xx", 1, "one"},    {"ru_RU", 2, "few"}, {"en", -1, "one"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralRules::Category(c.language, c.n), c.category) << c.language << " " << c.n;
}

TEST(TextCatalogue, FormatsPlainAndPluralTexts) {
    std::string error;
    const auto catalogue = TextCatalogue::Parse(R"({"language": "ru", "name": "Русский", "texts": {
        "hello": "Привет, {0}!",
        "gems": {"one": "{0} кристалл", "few": "{0} кристалла", "many": "{0} кристаллов", "other": "{0} кристалла"},
        "two": "{1} из {0}"}})", error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->name(), "Русский");
    EXPECT_EQ(catalogue->Format("hello", {"Аня"}), "Привет, Аня!");
    // The argument both selects the form and fills {0}: 1 takes "one", 3 "few" and 25 "many".
    EXPECT_EQ(catalogue->Format("gems", {"1"}), "1 кристалл");
    EXPECT_EQ(catalogue->Format("gems", {"3"}), "3 кристалла");
    EXPECT_EQ(catalogue->Format("gems", {"25"}), "25 кристаллов");
    // A count that is not a whole number takes the "other" form.
    EXPECT_EQ(catalogue->Format("gems", {"x"}), "x кристалла");
    // Placeholders go by index, not position, so a translation may reorder its arguments.
    EXPECT_EQ(catalogue->Format("two", {"3", "1"}), "1 из 3");
    // A missing argument leaves its placeholder visible rather than inventing a value.
    EXPECT_EQ(catalogue->Format("two", {"3"}), "{1} из 3");
    EXPECT_FALSE(catalogue->Format("missing", {}));
}

TEST(TextCatalogue, RefusesMalformedCataloguesNamingThePath) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"name": "X", "texts": {}})", "/language"},
        {R"({"language": "x", "name": "X"})", "/texts"},
        {R"({"language": "x", "name": "X", "texts": {"a": 3}})", "/texts/a"},
        {R"({"language": "x", "name": "X", "texts": {"a": {"one": "a"}}})", "/texts/a: plural forms need \"other\""},
        {R"({"language": "x", "name": "X", "texts": {"a": {"lots": "a", "other": "b"}}})", "/texts/a/lots"},
    };
    for (const Case& c : cases) {
        // Declared per case, so a message left from an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(TextCatalogue::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(TextCatalogue, CountsPlaceholders) {
    EXPECT_EQ(TextCatalogue::PlaceholderCount("none"), 0);
    EXPECT_EQ(TextCatalogue::PlaceholderCount("{0}/{1} done"), 2);
    // The result is the highest index plus one, not the number of placeholders, so a lone {1}
    // gives 2.
    EXPECT_EQ(TextCatalogue::PlaceholderCount("{1} only"), 2);
    EXPECT_EQ(TextCatalogue::PlaceholderCount("{x} {} {"), 0);
}

TEST(Localization, BestMatchPrefersExactThenSameLanguage) {
    const std::vector<std::string> offered = {"en", "es", "pt-BR", "id", "ru"};
    struct Case {
        std::vector<std::string> preferred;
        std::optional<std::string> match;
    };
    // Earlier preferences win even with a looser match: "es-MX" takes "es" although "en" is
    // offered exactly. Another region will do ("pt-PT" gets "pt-BR"), "in" is the old code for
    // Indonesian, and letter case, underscores and an encoding suffix don't matter.
    const Case cases[] = {
        {{"pt_BR"}, "pt-BR"},  {{"pt-PT"}, "pt-BR"},         {{"es-MX", "en"}, "es"}, {{"ja", "ru-RU"}, "ru"},
        {{"in"}, "id"},        {{"ja"}, std::nullopt},        {{}, std::nullopt},      {{"EN-us"}, "en"},
        {{"de_DE.UTF-8", "es"}, "es"}, {{"ru_RU.UTF-8"}, "ru"}, {{""}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::BestMatch(c.preferred, offered), c.match);
}

TEST(Localization, LanguageListsSplitIntoTags) {
    // Weights and spaces are stripped, and the "*" wildcard yields no tag.
    EXPECT_EQ(Localization::ParseLanguageList("de-DE, de;q=0.9,en;q=0.8 ,*;q=0.1"),
              (std::vector<std::string>{"de-DE", "de", "en"}));
    EXPECT_EQ(Localization::ParseLanguageList("pt-BR"), (std::vector<std::string>{"pt-BR"}));
    EXPECT_TRUE(Localization::ParseLanguageList(" , ;q=1,").empty());
    EXPECT_TRUE(Localization::ParseLanguageList("").empty());
}

class LocalizationContent : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // The test's name in the path keeps tests that run at the same time out of each other's
        // files.
        m_Root = std::filesystem::temp_directory_path() /
                 ("nf-locale-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left.
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "Texts");
        Write("Texts/Languages.json", R"({"source": "en", "languages": ["de", "en"]})");
        Write("Texts/en.json", R"({"language": "en", "name": "English", "texts": {"play": "PLAY", "only": "ONLY EN",
              "level": "LEVEL {0}"}})");
        Write("Texts/de.json", R"({"language": "de", "name": "Deutsch", "texts": {"play": "SPIELEN", "level": "LEVEL {0}"}})");
        Resources::SetRoot(m_Root);
    }
    void TearDown() override {
        ResetProcessState();
        std::filesystem::remove_all(m_Root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it. An existing file is replaced.
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_Root / path) << text; }
    std::filesystem::path m_Root;
};

TEST_F(LocalizationContent, FollowsSystemThenChoiceAndFallsBackToSource) {
    ASSERT_EQ(Localization::Load(), std::nullopt);
    // The source language comes first, although Languages.json lists "de" before it.
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(Localization::Current(), "en");
    // No Japanese is offered, so the second preference decides, and "de-AT" settles for "de".
    Localization::SetSystemLanguages({"ja-JP", "de-AT"});
    EXPECT_EQ(Localization::Current(), "de");
    EXPECT_EQ(Localization::Text("play"), "SPIELEN");
    // The German catalogue lacks this id, so the source's text shows; an id in neither shows
    // itself.
    EXPECT_EQ(Localization::Text("only"), "ONLY EN");
    EXPECT_EQ(Localization::Text("level", {"7"}), "LEVEL 7");
    EXPECT_EQ(Localization::Text("no.such.id"), "no.such.id");

    const uint64_t before = Localization::version();
    EXPECT_TRUE(Localization::Choose("en"));
    EXPECT_EQ(Localization::Current(), "en");
    EXPECT_GT(Localization::version(), before);
    // A language not on offer is refused and the current one stays.
    EXPECT_FALSE(Localization::Choose("fr"));
    EXPECT_EQ(Localization::Current(), "en");
    // Following the system again.
    EXPECT_TRUE(Localization::Choose(""));
    // The system's list survived the explicit choice, so German returns without being set again.
    EXPECT_EQ(Localization::Current(), "de");
}

TEST_F(LocalizationContent, LoadsOnFirstUse) { EXPECT_EQ(Localization::Text("play"), "PLAY"); }

TEST_F(LocalizationContent, ABrokenCatalogueIsNamedAndTextsShowTheirIds) {
    // The file name says "de" but the content declares "fr", which makes the load fail.
    Write("Texts/de.json", R"({"language": "fr", "name": "Deutsch", "texts": {}})");
    const std::optional<std::string> error = Localization::Load();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Texts/de.json"), std::string::npos) << *error;
    // The English file is intact, yet its text is not used after the failed load.
    EXPECT_EQ(Localization::Text("play"), "play");

    Write("Texts/Languages.json", R"({"source": "fr", "languages": ["en"]})");
    // Valid again, so the error below can only come from a source that is not among the languages.
    Write("Texts/de.json", R"({"language": "de", "name": "Deutsch", "texts": {}})");
    const std::optional<std::string> noSource = Localization::Load();
    ASSERT_TRUE(noSource);
    EXPECT_NE(noSource->find("/source"), std::string::npos) << *noSource;
}

}  // namespace
}  // namespace nf
