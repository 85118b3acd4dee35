#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Preferences.h"

namespace {

namespace fs = std::filesystem;

// A store the size of the game's: the progress document (~20 KB of text) and about twenty settings.
void FillStore(nf::Preferences& store) {
    std::string document = "{\"series\":[";
    while (document.size() < 20000) document += "{\"id\":12,\"obtained_parts\":[1,2,3,4],\"painted\":true},";
    document += "{}]}";
    store.SetString("USER_DATA", document);
    for (int i = 0; i < 10; ++i) store.SetInt("SETTING_" + std::to_string(i), i);
    for (int i = 0; i < 10; ++i) store.SetFloat("VOLUME_" + std::to_string(i), 0.1f * static_cast<float>(i));
}

// One Save() that writes: a value changes before each save, as after a level.
void SaveStore(benchmark::State& state, bool sync) {
    const fs::path folder = fs::temp_directory_path() / "nf_bench_preferences";
    fs::remove_all(folder);
    nf::Preferences::SetSyncEnabled(sync);
    nf::Preferences store(folder / "prefs.json");
    FillStore(store);
    int generation = 0;
    for (auto _ : state) {
        store.SetInt("CLEARED_DATA", ++generation);
        if (!store.Save()) state.SkipWithError("Save failed");
    }
    nf::Preferences::SetSyncEnabled(true);
    fs::remove_all(folder);
}

void BM_PreferencesSave_NoSync(benchmark::State& state) { SaveStore(state, false); }
void BM_PreferencesSave_WithSync(benchmark::State& state) { SaveStore(state, true); }

}  // namespace

BENCHMARK(BM_PreferencesSave_NoSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreferencesSave_WithSync)->Unit(benchmark::kMicrosecond);
