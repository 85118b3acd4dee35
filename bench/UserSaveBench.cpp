#include <benchmark/benchmark.h>

#include "BudgetSamples.h"

#include <filesystem>
#include <memory>

#include "data/User.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;

// A player deep into the game: most of the main series and the whole daily series touched, characters
// bought, keys and rewards taken on many stages.
void FillRecord(nf::UserData& data) {
    data.HackComplete(nf::SeriesType::Daily);
    for (int id = 1; id <= 36; ++id) {
        auto entry = data.main_series_progress.GetCollection(id);
        for (int part : entry->Data()->parts_id) entry->AddCollectionPart(part);
        entry->SetPaintComplete();
    }
    data.main_series_progress.GetCollection(37)->AddCollectionPart(1);
    data.main_series_progress.current_collection_id = 37;
    data.unlocked_characters = {1, 4, 2, 9, 12, 6, 3, 14};
    for (int stage = 2; stage < 160; stage += 3) data.obtained_keys.push_back(stage);
    for (int stage = 1; stage < 160; ++stage) data.obtained_stage_reward.push_back(stage);
    for (int stage = 3; stage < 160; stage += 4) data.obtained_misterious_gift.push_back(stage);
    data.gems = 12345;
}

// User::Save() of that record; the gems change before each save, as at each landing gem. Checked
// against the 1 ms budget (the disk's own fsync excluded).
void RunUserSave(benchmark::State& state, bool fileBacked) {
    nf::Log::SetConsole(false);
    nf::Resources::SetRoot(NF_CONTENT_DIR);
    const fs::path folder = fs::temp_directory_path() / "nf_bench_user_save";
    fs::remove_all(folder);
    nf::Preferences::SetSyncEnabled(false);
    nf::Preferences::Install(fileBacked ? std::make_unique<nf::Preferences>(folder / "prefs.json")
                                        : std::make_unique<nf::Preferences>());
    nf::User::ResetForTests();
    FillRecord(nf::User::data());

    nf::BudgetSamples times;
    bool saved = true;
    for (auto _ : state) {
        times.Time([&] {
            nf::User::data().AddGems(1);
            saved = nf::User::Save() && saved;
        });
    }
    if (!saved) state.SkipWithError("Save failed");
    state.counters["document_bytes"] =
        static_cast<double>(nf::Preferences::Instance().GetString(nf::User::USER_DATA).size());
    nf::Preferences::SetSyncEnabled(true);
    nf::Preferences::Install(nullptr);
    nf::User::ResetForTests();
    fs::remove_all(folder);
    if (saved) times.Check(state, 1e-3, "User::Save() is over its 1 ms budget");
}

// Serialising and storing the document only.
void BM_UserSave_InMemoryStore(benchmark::State& state) {
    RunUserSave(state, false);
}
// The whole save: the store file written (temporary file and rename) without fsync.
void BM_UserSave_FileStoreNoSync(benchmark::State& state) {
    RunUserSave(state, true);
}

}  // namespace

BENCHMARK(BM_UserSave_InMemoryStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserSave_FileStoreNoSync)->Unit(benchmark::kMicrosecond);
