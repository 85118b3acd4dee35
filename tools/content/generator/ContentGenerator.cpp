/*
 * Builds game content from four JSON tables. All four are read and checked first, and nothing on
 * disk changes unless they pass. Then the generated folders are emptied, shared assets and scenes
 * are written, and the stages and toys of the two series follow. Failures travel two ways: table
 * readers and series writers fill an error string and return an empty value or false, while file
 * errors stay inside the shared ContentWriter, which Run asks for them at the end.
 */
#include "tools/content/generator/ContentGenerator.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/content/generator/AppIcon.h"
#include "tools/content/generator/CharacterBuilder.h"
#include "tools/content/generator/CollectionModelBuilder.h"
#include "tools/content/generator/CollectionSceneBuilder.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/DeterministicRandom.h"
#include "tools/content/generator/BackgroundArt.h"
#include "tools/content/generator/GameSceneBuilder.h"
#include "tools/content/generator/RewardScenesBuilder.h"
#include "tools/content/generator/ServiceOverlayBuilder.h"
#include "tools/content/generator/ServicePrefabs.h"
#include "tools/content/generator/ShowCollectionSceneBuilder.h"
#include "tools/content/generator/SoundBank.h"
#include "tools/content/generator/StageBuilder.h"
#include "tools/content/generator/StageDesigner.h"
#include "tools/content/generator/TextureArt.h"
#include "tools/content/generator/ToyOutlines.h"
#include "tools/content/generator/UiSprites.h"
#include "tools/content/generator/WavFile.h"

namespace nf::content {

namespace {

struct CollectionRow {
    int id = 0;
    std::string name;
    int partsCount = 0;
    int materialId = 0;
};

// WriteSeries walks a straight ramp between the two difficulties. The file name serves error
// messages here; Run opens the tables by its own paths, so the two must be kept equal.
struct Series {
    std::string name;      // "Main", "Daily"
    std::string file;      // "Data/Collection.json"
    float firstDifficulty;  // of the series' first stage
    float lastDifficulty;   // of its last stage
};

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad syntax yields a discarded value, which then gets
    // the same message as valid JSON that is not an array.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        error = file.string() + ": not a JSON array";
        return std::nullopt;
    }
    return json;
}

std::optional<std::vector<CollectionRow>> ReadCollections(const std::filesystem::path& file, std::string& error) {
    const auto json = ReadJson(file, error);
    if (!json) return std::nullopt;
    std::vector<CollectionRow> rows;
    for (std::size_t i = 0; i < json->size(); ++i) {
        const nlohmann::json& row = (*json)[i];
        // A missing key falls back to null and fails the type test, so absent and wrongly typed
        // fields end in one message. The is_object test must stay first, since value() throws on
        // anything but an object.
        if (!row.is_object() || !row.value("id", nlohmann::json()).is_number_integer() ||
            !row.value("parts_count", nlohmann::json()).is_number_integer() || !row.value("name", nlohmann::json()).is_string()) {
            error = file.string() + ": [" + std::to_string(i) + "] needs integer id, integer parts_count and string name";
            return std::nullopt;
        }
        rows.push_back({row["id"].get<int>(), row["name"].get<std::string>(), row["parts_count"].get<int>(),
                        row.value("material_id", 0)});
    }
    return rows;
}

// Stage ids that carry a key, from Data/Key.json.
std::optional<std::vector<int>> ReadKeyStages(const std::filesystem::path& file, std::string& error) {
    const auto json = ReadJson(file, error);
    if (!json) return std::nullopt;
    std::vector<int> stages;
    // Rows without a positive key count are skipped, not reported. A row with stage_id 7 and keys
    // 2 adds 7 once; one with keys but no stage_id adds 0, which matches nothing, because stage
    // numbers start at 1.
    for (const nlohmann::json& row : *json)
        if (row.is_object() && row.value("keys", 0) > 0) stages.push_back(row.value("stage_id", 0));
    return stages;
}

std::optional<std::vector<CharacterBuilder::Character>> ReadCharacters(const std::filesystem::path& file, std::string& error) {
    const auto json = ReadJson(file, error);
    if (!json) return std::nullopt;
    std::vector<CharacterBuilder::Character> characters;
    for (std::size_t i = 0; i < json->size(); ++i) {
        const nlohmann::json& row = (*json)[i];
        if (!row.is_object() || !row.value("id", nlohmann::json()).is_number_integer()) {
            error = file.string() + ": [" + std::to_string(i) + "] needs an integer id";
            return std::nullopt;
        }
        characters.push_back({row["id"].get<int>(), row.value("name", std::string()), row.value("category", "") == "special"});
    }
    return characters;
}

bool WriteSeries(ContentWriter& out, const Series& series, const std::vector<CollectionRow>& rows,
                 const std::vector<int>& keyStages, int& stages, std::string& error) {
    // The total must be known before the first stage, because difficulty depends on how far along
    // the series a stage is. A negative count adds nothing, just as the loop below makes no stages
    // for it.
    int total = 0;
    for (const CollectionRow& row : rows) total += std::max(0, row.partsCount);
    int stageId = 1;
    for (const CollectionRow& row : rows) {
        const std::vector<PartOutline>& parts = ToyOutlines::Parts(row.name);
        // Compared as signed numbers, since a negative count would turn huge if converted to the
        // unsigned size. Spare outlines are allowed and go unused.
        if (static_cast<int>(parts.size()) < row.partsCount) {
            error = series.file + ": collection " + std::to_string(row.id) + " \"" + row.name + "\" has " +
                    std::to_string(row.partsCount) + " parts but the toy outlines list " + std::to_string(parts.size());
            return false;
        }
        // p starts again in each collection while stageId runs on. With collections of 3 and 4
        // parts, the first part of the second one is p 1 but stage 4.
        for (int p = 1; p <= row.partsCount; ++p, ++stageId) {
            const std::string path = "Series_" + series.name + "/Collection_" + std::to_string(row.id) + "/Stage " + std::to_string(p);
            // Stage 4 of 7 gives 3 / 6 = 0.5, which in the Daily range of 0.2 to 0.85 is
            // difficulty 0.525. A series with a single stage gets 0 instead of dividing by zero.
            const float progress = total > 1 ? static_cast<float>(stageId - 1) / static_cast<float>(total - 1) : 0.0f;
            StageDesigner::Request request;
            request.part = &parts[static_cast<std::size_t>(p - 1)];
            request.difficulty = series.firstDifficulty + (series.lastDifficulty - series.firstDifficulty) * progress;
            // Seeding from the path ties the seed to series, collection and part, so stages added
            // elsewhere leave it unchanged.
            request.seed = DeterministicRandom::SeedOf(path);
            request.hasKey = std::find(keyStages.begin(), keyStages.end(), stageId) != keyStages.end();
            auto design = StageDesigner::Design(request);
            if (auto* failure = std::get_if<std::string>(&design)) {
                error = path + ": " + *failure;
                return false;
            }
            // A material outside 0 to 2 is pulled to the nearest end: 5 becomes 2 and -1 becomes
            // 0.
            StageBuilder::Write(out, path, std::get<StageDesign>(design), std::clamp(row.materialId, 0, 2));
            ++stages;
        }
    }
    return true;
}

bool WriteToys(ContentWriter& out, const Series& series, const std::vector<CollectionRow>& rows, std::string& error) {
    std::vector<CollectionModelBuilder::Row> toys;
    for (const CollectionRow& row : rows) toys.push_back({row.id, row.name, row.partsCount, row.materialId});
    return CollectionModelBuilder::Write(out, series.name, toys, error);
}

}  // namespace

const std::vector<std::string>& ContentGenerator::GeneratedFolders() {
    static const std::vector<std::string> folders{"Series_Main", "Series_Daily", "Meshes/Stages", "Characters",
                                                  "Textures/UI/Characters", "Collection", "DailyCollection", "Toys"};
    return folders;
}

ContentGenerator::Result ContentGenerator::Run(const std::filesystem::path& dataRoot, const std::filesystem::path& outputRoot) {
    Result result;
    std::string error;
    const auto main = ReadCollections(dataRoot / "Data/Collection.json", error);
    // Each table is read only if the one before it succeeded, so error keeps the first failure,
    // and a filled characters means that all four tables were read.
    const auto daily = main ? ReadCollections(dataRoot / "Data/DailyCollection.json", error) : std::nullopt;
    const auto keys = daily ? ReadKeyStages(dataRoot / "Data/Key.json", error) : std::nullopt;
    const auto characters = keys ? ReadCharacters(dataRoot / "Data/Character.json", error) : std::nullopt;
    if (!characters) {
        result.error = error;
        return result;
    }

    ContentWriter out(outputRoot);
    // Clearing has to come before the writes below; done later it would delete fresh output.
    for (const std::string& folder : GeneratedFolders()) out.ClearFolder(folder);
    TextureArt::Write(out);
    BackgroundArt::Write(out);
    UiSprites::Write(out);
    AppIcon::Write(out);
    StageBuilder::WriteSharedPieces(out);
    GameSceneBuilder::Write(out);
    RewardScenesBuilder::Write(out);
    ShowCollectionSceneBuilder::Write(out);
    CollectionSceneBuilder::Write(out);
    CharacterBuilder::Write(out, *characters);
    ServicePrefabs::Write(out, *characters);
    ServiceOverlayBuilder::Write(out);
    for (const SoundBank::Sound& sound : SoundBank::All()) out.Bytes(sound.path, WavFile::Encode(sound.samples));
    CollectionModelBuilder::WriteShared(out);
    const Series mainSeries{"Main", "Data/Collection.json", 0.0f, 1.0f};
    const Series dailySeries{"Daily", "Data/DailyCollection.json", 0.2f, 0.85f};
    // The chain stops at the first failure. Files already written stay on disk, and the result
    // then carries the stages counted so far but no list of written paths.
    if (!WriteSeries(out, mainSeries, *main, *keys, result.stages, error) ||
        !WriteSeries(out, dailySeries, *daily, *keys, result.stages, error) || !WriteToys(out, mainSeries, *main, error) ||
        !WriteToys(out, dailySeries, *daily, error)) {
        result.error = error;
        return result;
    }
    // Run does not check the writer before this point. A failed write does not lower the stage
    // count, since WriteSeries goes on designing stages after the writer has stopped.
    result.error = out.error();
    result.written = out.written();
    return result;
}

}  // namespace nf::content
