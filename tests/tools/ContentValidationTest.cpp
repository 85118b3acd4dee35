#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/Collections.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Resources.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "gameplay/PlayerController.h"
#include "tools/content/generator/ContentGenerator.h"
#include "tools/content/validator/ContentValidator.h"
#include "tools/content/validator/StagePlaythrough.h"
#include "tests/tools/GeneratedFileComparison.h"

namespace nf::content {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int StagesInTables() {
    int total = 0;
    for (const SeriesType series : {SeriesType::Main, SeriesType::Daily})
        for (const auto& [id, row] : Collections::GetCollections(series)) total += row->parts_count;
    return total;
}

// The shipped stages: every one loads, keeps the rules, fits the view and is won in both modes; every
// toy loads, keeps the toy rules, plays its finale to the end and is sprayed to completion on the hub.
TEST(ContentValidationTest, EveryStageOfBothSeriesIsWonInBothControlModes) {
    ContentValidator::Options options;
    options.contentDir = NF_CONTENT_DIR;
    const ContentValidator::Report report = ContentValidator::Run(options);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(report.stages, StagesInTables());
    EXPECT_EQ(report.runsWon, 2 * report.stages);
    EXPECT_EQ(report.toys, static_cast<int>(Collections::GetCollections(SeriesType::Main).size() +
                                            Collections::GetCollections(SeriesType::Daily).size()));
    EXPECT_EQ(report.failedToys, 0);
    EXPECT_EQ(report.toysSprayed, report.toys);
}

// The committed content is what the generator makes from the committed tables: byte for byte, pictures
// by their pixels and sounds by their samples (a change to the generator that was not run, or a run
// that is not repeatable, shows here).
TEST(ContentValidationTest, CommittedContentMatchesTheGenerator) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / ("nf-content-generator-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(out);
    const ContentGenerator::Result result = ContentGenerator::Run(NF_CONTENT_DIR, out);
    ASSERT_FALSE(result.error) << *result.error;
    ASSERT_GT(result.stages, 0);
    for (const std::string& path : result.written) {
        const auto difference =
            GeneratedFileDifference(path, ReadFile(out / path), ReadFile(std::filesystem::path(NF_CONTENT_DIR) / path));
        EXPECT_FALSE(difference) << path << " differs from the generator's output (" << *difference
                                 << "): run nf-content-generate";
    }
    std::filesystem::remove_all(out);
}

// A table the game cannot use is the validator's one failure, named by file, row and field.
TEST(ContentValidationTest, ATableValueOutOfItsBoundsIsReported) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nf-content-validator-bounds-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Data");
    std::filesystem::copy_file(std::filesystem::path(NF_CONTENT_DIR) / "Settings.json", dir / "Settings.json");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NF_CONTENT_DIR) / "Data"))
        std::filesystem::copy_file(entry.path(), dir / "Data" / entry.path().filename());
    std::ofstream(dir / "Data" / "Collection.json", std::ios::trunc)
        << R"([{"id":1,"name":"Empty","parts_count":0,"material":"wood","material_id":0}])";

    ContentValidator::Options options;
    options.contentDir = dir;
    options.play = false;
    const ContentValidator::Report report = ContentValidator::Run(options);
    EXPECT_EQ(report.failures, std::vector<std::string>{"Data/Collection.json [0].parts_count: 0 is outside 1..100"});
    std::filesystem::remove_all(dir);
}

// The validator fails a stage that cannot be won: here the Game screen has lost its laser head.
TEST(ContentValidationTest, AStageThatCannotBeWonIsReported) {
    EngineHostSettings settings;
    settings.contentDir = NF_CONTENT_DIR;
    settings.seed = 1;
    EngineHost host(std::move(settings));
    ASSERT_TRUE(Instantiate("Prefabs/ReferenceManager", nullptr, host.world()));
    auto scene = Resources::Load<Template>("Scenes/Game");
    ASSERT_TRUE(scene);
    std::string text = ReadFile(std::filesystem::path(NF_CONTENT_DIR) / "Scenes/Game.json");
    const std::string head = "\"RayObject\": \"Player/LaserHead\"";
    ASSERT_NE(text.find(head), std::string::npos);
    text.replace(text.find(head), head.size(), "\"RayObject\": null");
    auto frozen = Template::ParseText(text, "Scenes/Game.json");
    ASSERT_TRUE(frozen) << frozen.error().message;
    Resources::Put<Template>("Scenes/Game", frozen.value());

    for (const auto mode : {StagePlaythrough::Mode::Drag, StagePlaythrough::Mode::Easy}) {
        const StagePlaythrough::Result result = StagePlaythrough::Play(host, SeriesType::Main, 1, 1, mode);
        EXPECT_FALSE(result.won);
        EXPECT_EQ(result.frames, result.frameBound);
        ASSERT_FALSE(result.problems.empty());
        EXPECT_NE(result.problems.back().find("not won in"), std::string::npos) << result.problems.back();
        EXPECT_NE(result.problems.front().find("characterParent"), std::string::npos)
            << "the level's set-up error is reported: " << result.problems.front();
    }
}

}  // namespace
}  // namespace nf::content
