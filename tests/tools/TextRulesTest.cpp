/*
 * Small catalogues and a small screen, each with known faults, go through TextRules, and the
 * shipped texts and labels are then held to the same rules and measured with TextFit. The small
 * cases parse JSON with Catalogue and search the returned problems with Mentions. The tests on
 * shipped content use process-wide state: the content root or the host has to be set up before the
 * languages are loaded, and the languages before anything is checked or measured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/ContentTables.h"
#include "engine/core/Resources.h"
#include "engine/host/EngineHost.h"
#include "engine/core/StateReset.h"
#include "engine/locale/Localization.h"
#include "engine/locale/TextCatalogue.h"
#include "tools/content/validator/TextFit.h"
#include "tools/content/validator/TextRules.h"

namespace nf::content {
namespace {

// A parse error fails the test without ending it, and the caller goes on with an empty catalogue;
// later failures in the same test may then just follow from the first.
TextCatalogue Catalogue(const std::string& json) {
    std::string error;
    std::optional<TextCatalogue> catalogue = TextCatalogue::Parse(json, error);
    EXPECT_TRUE(catalogue) << error;
    return catalogue ? std::move(*catalogue) : TextCatalogue();
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

// One text without a placeholder, one with {0}, and one with plural forms, so each kind of
// mismatch has something to be compared with.
const char* kSource = R"({"language": "en", "name": "English", "texts": {
    "play": "PLAY", "level": "LEVEL {0}", "keys": {"one": "{0} KEY", "other": "{0} KEYS"}}})";

TEST(TextRules, CatalogueFaultsAreNamed) {
    const TextCatalogue source = Catalogue(kSource);
    struct Case {
        const char* translation;
        const char* problem;
    };
    // Each translation departs from the source in one respect. The fifth leaves out plural forms
    // Russian needs beyond the two English ones; the sixth has them all but drops the number from
    // "one", which in Russian also covers 21 and 31, so forms are compared singly and the message
    // names the form.
    const Case cases[] = {
        {R"({"language": "de", "name": "Deutsch", "texts": {"level": "LEVEL {0}", "keys": {"one": "{0} S", "other": "{0} S"}}})",
         "de: play: missing"},
        {R"({"language": "de", "name": "Deutsch", "texts": {"play": "SPIELEN", "level": "LEVEL", "keys": {"one": "{0} S", "other": "{0} S"}}})",
         "de: level: uses none, the source uses {0}"},
        {R"({"language": "de", "name": "Deutsch", "texts": {"play": "SPIELEN {1}", "level": "LEVEL {0}", "keys": {"one": "{0} S", "other": "{0} S"}}})",
         "de: play: uses {1}, the source uses none"},
        {R"({"language": "de", "name": "Deutsch", "texts": {"play": "SPIELEN", "level": "LEVEL {0}", "keys": {"one": "{0} S", "other": "{0} S"}, "extra": "X"}})",
         "de: extra: not in the en catalogue"},
        {R"({"language": "ru", "name": "Русский", "texts": {"play": "ИГРАТЬ", "level": "УРОВЕНЬ {0}", "keys": {"one": "{0} КЛЮЧ", "other": "{0} КЛЮЧА"}}})",
         "ru: keys: no \"few\" form"},
        {R"({"language": "ru", "name": "Русский", "texts": {"play": "ИГРАТЬ", "level": "УРОВЕНЬ {0}", "keys": {"one": "КЛЮЧ", "few": "{0} КЛЮЧА", "many": "{0} КЛЮЧЕЙ", "other": "{0} КЛЮЧА"}}})",
         "ru: keys (one): uses none"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = TextRules::CheckCatalogue(source, Catalogue(c.translation));
        EXPECT_TRUE(Mentions(problems, c.problem)) << c.problem << "\nin: " << ::testing::PrintToString(problems);
    }
    // The Russian plural has four forms where the source has two; forms the source lacks must not
    // count as faults.
    const TextCatalogue complete = Catalogue(R"({"language": "ru", "name": "Русский", "texts": {"play": "ИГРАТЬ",
        "level": "УРОВЕНЬ {0}", "keys": {"one": "{0} КЛЮЧ", "few": "{0} КЛЮЧА", "many": "{0} КЛЮЧЕЙ", "other": "{0} КЛЮЧА"}}})");
    EXPECT_TRUE(TextRules::CheckCatalogue(source, complete).empty());
}

TEST(TextRules, TemplatesMustNameKnownIdsWithTheirArguments) {
    // The directory has a fixed name, so whatever an earlier run left there is removed before the
    // screen is written.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "nf-text-rules-templates";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Scenes");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when CheckTemplates reads it.
    std::ofstream(dir / "Scenes" / "Screen.json") << R"({"name": "Screen", "children": [
        {"name": "Ok", "components": [{"type": "Text", "fields": {"textId": "play"}}]},
        {"name": "Bad", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"textId": "plya"}}]},
        {"name": "Level", "components": [{"type": "Text", "fields": {"textId": "level"}}]},
        {"name": "Keys", "components": [{"type": "Text", "fields": {"textId": "keys", "textArgs": ["3"]}}]},
        {"name": "Plain", "components": [{"type": "Text", "fields": {"text": "42 %"}}]},
        {"name": "Words", "components": [{"type": "Text", "fields": {"text": "PLAY"}}]}]})";
    const std::vector<std::string> problems = TextRules::CheckTemplates(dir, Catalogue(kSource));
    // The exact count shows that the other three labels pass: a known id, "keys" with one argument
    // for its {0}, and the literal "42 %".
    EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    // Positions in the path count from zero: the second child, and its Text behind a
    // RectTransform, give /children/1/components/1.
    EXPECT_TRUE(Mentions(problems, "Scenes/Screen.json: /children/1/components/1/fields/textId: text id \"plya\" is not in"));
    EXPECT_TRUE(Mentions(problems, "/children/2/components/0/fields/textId: \"level\" uses {0} but the label gives 0"));
    EXPECT_TRUE(Mentions(problems, "/children/5/components/0/fields/text: \"PLAY\" is words a player reads"));
    std::filesystem::remove_all(dir);
}

// Every shipped language has exactly the English ids with their placeholders, and every template's ids exist.
TEST(TextRules, ShippedTextsKeepTheRules) {
    // Root and languages outlive a test in this process, so they are reset both before and after,
    // to take nothing from other tests and leave nothing to them.
    ResetProcessState();
    Resources::SetRoot(NF_CONTENT_DIR);
    ASSERT_EQ(Localization::Load(), std::nullopt);
    // The vectors are compared element by element, so a change in the order of the languages fails
    // here too.
    EXPECT_EQ(Localization::Languages(),
              (std::vector<std::string>{"en", "es", "pt-BR", "fr", "de", "it", "ru", "tr", "pl", "id"}));
    const std::vector<std::string> problems = TextRules::CheckContent(NF_CONTENT_DIR);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    ResetProcessState();
}

// Every label of every screen, and every text the game puts into a label at run time, fits its box in
// every language on 9:16 and 3:4 screens (shrunk where the label allows, never clipped).
TEST(TextFit, EveryTextFitsItsLabelInEveryLanguage) {
    // The loads below name no directory; the content directory reaches the engine through these
    // settings, so the host is built first.
    EngineHostSettings settings;
    settings.contentDir = NF_CONTENT_DIR;
    settings.seed = 1;
    EngineHost host(std::move(settings));
    ASSERT_EQ(ContentTables::LoadAll(), std::nullopt);
    ASSERT_EQ(Localization::Load(), std::nullopt);
    const std::vector<TextFit::Label> labels = TextFit::Labels(NF_CONTENT_DIR);
    // Were no labels found, the loop below could pass without having measured anything.
    ASSERT_GT(labels.size(), 100u);
    std::size_t shrunk = 0;
    for (const std::string& language : Localization::Languages())
        for (const TextFit::Finding& f : TextFit::Measure(host, language)) {
            // Each finding counts, whether its text fits or is clipped; `fits` alone decides
            // whether the test fails.
            ++shrunk;
            EXPECT_TRUE(f.fits) << language << " " << f.screen << " " << f.label.templatePath << ":" << f.label.objectPath
                                << " " << f.label.id << ": \"" << f.text << "\" is clipped at " << f.shownSize;
        }
    // The measure reaches the labels: the longer languages shrink some of them.
    EXPECT_GT(shrunk, 0u);
}

}  // namespace
}  // namespace nf::content
