/*
 * Runs the content checks on one EngineHost and gathers what they find in a single Report. Run
 * loads the tables first, because their rows name the stages and toys, then checks the texts, the
 * stages of both series and last the toys. A stage is either placed on its own and checked against
 * the rules or, when playing, played twice on the Game screen with the placement checks hooked
 * into the first run. Stages and toys share the host's world, so what a check places there itself
 * is destroyed again, and pending screen changes are let through before the toys.
 */
#include "tools/content/validator/ContentValidator.h"

#include <cstdio>
#include <optional>

#include "collection/Collection.h"
#include "data/Collections.h"
#include "data/ContentTables.h"
#include "data/ReferenceManager.h"
#include "engine/host/EngineHost.h"
#include "engine/locale/Localization.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelPieces.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"
#include "tools/content/validator/StagePlaythrough.h"
#include "tools/content/validator/TextRules.h"
#include "tools/content/validator/ToySpray.h"
#include "tools/content/validator/StageRules.h"
#include "tools/content/validator/ToyRules.h"

namespace nf::content {

namespace {

constexpr const char* kReferenceManagerPrefab = "Prefabs/ReferenceManager";

// Needs the Game screen's camera, so it runs only on a stage in play. The limits themselves still
// pass: a waypoint at x = 40 is inside, one at 39 is reported.
void CheckView(const Stage& stage, std::vector<std::string>& problems) {
    const Camera* camera = Camera::main(stage.world());
    if (!camera) {
        problems.push_back("the Game screen has no main camera");
        return;
    }
    for (const Waypoint* w : stage.gameObject().GetComponentsInChildren<Waypoint>()) {
        const Vector3 p = camera->WorldToScreenPoint(w->transform().position());
        if (p.x < ContentValidator::kViewLeft || p.x > ContentValidator::kViewRight || p.y < ContentValidator::kViewBottom ||
            p.y > ContentValidator::kViewTop) {
            char where[96];
            std::snprintf(where, sizeof where, " lies outside the view at screen (%.0f, %.0f)", p.x, p.y);
            problems.push_back("waypoint " + w->gameObject().name + where);
        }
    }
}

void CheckPlacedStage(GameController& level, std::vector<std::string>& problems) {
    const Stage& stage = *level.stage;
    for (std::string& p : StageRules::Check(stage)) problems.push_back(std::move(p));
    CheckView(stage, problems);
}

void Validate(EngineHost& host, const ContentValidator::Options& options, SeriesType series, const CollectionData& row,
              int part, ContentValidator::Report& report) {
    const std::string path = LevelPieces::StagePath(series, row.id, part);
    // rfind from position 0 matches only at the start, which makes this a prefix test.
    // "Series_Main/Collection_3" also takes in Collection_30; a closing slash limits it to one
    // collection. Skipped stages are not counted.
    if (!options.only.empty() && path.rfind(options.only, 0) != 0) return;
    ++report.stages;
    const std::size_t failuresBefore = report.failures.size();
    auto fail = [&](const std::string& what) { report.failures.push_back(path + ": " + what); };
    // The destructor does the counting, so the early returns below are covered too. It compares
    // sizes, so a stage with three failures still counts as one failed stage.
    struct Count {
        ContentValidator::Report& report;
        std::size_t before;
        ~Count() { report.failedStages += report.failures.size() > before ? 1 : 0; }
    } count{report, failuresBefore};

    std::string error;
    if (!Resources::Load<Template>(path, &error)) {
        fail("does not load: " + error);
        return;
    }
    if (!options.play) {
        // Place the stage on its own and check it.
        GameObject* placed = Instantiate(*Resources::Load<Template>(path), nullptr, host.world());
        const Stage* stage = placed ? placed->GetComponent<Stage>() : nullptr;
        if (!stage) fail("has no Stage at its root");
        else
            for (const std::string& p : StageRules::Check(*stage)) fail(p);
        // Tests placed, not stage: an object without a Stage at its root still has to leave the
        // world before the next one is placed.
        if (placed) host.world().DestroyImmediate(placed);
        return;
    }
    for (const StagePlaythrough::Mode mode : {StagePlaythrough::Mode::Drag, StagePlaythrough::Mode::Easy}) {
        // Only the drag run inspects the placement, so a misplaced waypoint is reported once and
        // not once per mode; the easy run gets an empty function, which the playthrough skips.
        const StagePlaythrough::Inspect inspect =
            mode == StagePlaythrough::Mode::Drag ? StagePlaythrough::Inspect([&](GameController& level, std::vector<std::string>& problems) {
                CheckPlacedStage(level, problems);
                ViewMargins::Check(*level.stage, path, report.viewMargins, problems);
            })
                                                 : StagePlaythrough::Inspect();
        const StagePlaythrough::Result result = StagePlaythrough::Play(host, series, row.id, part, mode, inspect);
        for (const std::string& p : result.problems) fail(p);
        // A lost run could enter its frame bound as the longest time, so only wins count here. A
        // win can still carry problems, reported above.
        if (!result.won) continue;
        ++report.runsWon;
        int& most = mode == StagePlaythrough::Mode::Drag ? report.mostFramesDrag : report.mostFramesEasy;
        most = std::max(most, result.frames);
    }
}

std::string ToyPath(const CollectionData& row) {
    return std::string(row.series_type == SeriesType::Daily ? ReferenceManager::DAILY_COLLECTION_FOLDER
                                                            : ReferenceManager::MAIN_COLLECTION_FOLDER) +
           "/Collection " + std::to_string(row.id);
}

void ValidateToy(EngineHost& host, const ContentValidator::Options& options, const CollectionData& row,
                 ContentValidator::Report& report) {
    const std::string path = ToyPath(row);
    if (!options.only.empty() && path.rfind(options.only, 0) != 0) return;
    ++report.toys;
    const std::size_t failuresBefore = report.failures.size();
    auto fail = [&](const std::string& what) { report.failures.push_back(path + ": " + what); };
    std::string error;
    const std::shared_ptr<Template> model = Resources::Load<Template>(path, &error);
    // Each step yields null when the one before it did, and the branches below tell a missing
    // model from a missing Collection.
    GameObject* placed = model ? Instantiate(*model, nullptr, host.world()) : nullptr;
    Collection* toy = placed ? placed->GetComponent<Collection>() : nullptr;
    if (!model)
        fail("does not load: " + error);
    else if (!toy)
        fail("has no Collection at its root");
    else {
        for (const std::string& p : ToyRules::Check(*toy, row)) fail(p);
        if (options.play)
            for (const std::string& p : ToyRules::PlayFinale(*toy, ContentValidator::kFinaleFrameBound, [&host] { host.Frame(); }))
                fail(p);
    }
    // The toy leaves the world before the spray run, which opens the same collection on the hub.
    // From here on toy only says whether the checks found one; its object is gone.
    if (placed) host.world().DestroyImmediate(placed);
    if (toy && options.play) {
        const ToySpray::Result sprayed = ToySpray::Play(host, row.series_type, row.id);
        for (const std::string& p : sprayed.problems) fail(p);
        report.toysSprayed += sprayed.completed ? 1 : 0;
        report.mostFramesSpray = std::max(report.mostFramesSpray, sprayed.frames);
    }
    report.failedToys += report.failures.size() > failuresBefore ? 1 : 0;
}

// At 60 frames a second the 1.5 s wait is 90 frames; 120 leaves 30 to spare.
constexpr int kLeaveLevelFrames = 120;

}  // namespace

ContentValidator::Report ContentValidator::Run(const Options& options) {
    Report report;
    EngineHostSettings settings;
    settings.contentDir = options.contentDir;
    settings.seed = 1;
    settings.settableClock = true;
    EngineHost host(std::move(settings));
    // The tables name the stages: a table that cannot be used (a value out of its bounds, say) is the one failure.
    if (const std::optional<std::string> error = ContentTables::LoadAll()) {
        report.failures.push_back(*error);
        return report;
    }
    // Unusable texts do not end the run: the stages are still checked, only the text rules are
    // left out.
    if (const std::optional<std::string> error = Localization::Load())
        report.failures.push_back(*error);
    else
        for (std::string& problem : TextRules::CheckContent(options.contentDir)) report.failures.push_back(std::move(problem));
    // Placed once, ahead of the stages and toys, and only when playing; without it the run ends
    // here, keeping the failures found so far.
    if (options.play && !Instantiate(kReferenceManagerPrefab, nullptr, host.world())) {
        report.failures.push_back(std::string(kReferenceManagerPrefab) + ": does not load");
        return report;
    }
    for (const SeriesType series : {SeriesType::Main, SeriesType::Daily})
        for (const auto& [id, row] : Collections::GetCollections(series))
            for (int part = 1; part <= row->parts_count; ++part) Validate(host, options, series, *row, part, report);
    // The last level won leaves for the hub 1.5 s later: that screen change is let through first, so it
    // cannot clear a toy placed for its checks.
    for (int frame = 0; frame < kLeaveLevelFrames || host.navigator().busy(); ++frame) host.Frame();
    for (const SeriesType series : {SeriesType::Main, SeriesType::Daily})
        for (const auto& [id, row] : Collections::GetCollections(series)) ValidateToy(host, options, *row, report);
    return report;
}

}  // namespace nf::content
