#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/ProgressStateSection.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/host/EngineHost.h"
#include "screens/GameRegistration.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

// The whole game played by the bot for 25,000 frames headless on a store in a scratch folder, as the
// game runs: the saves the game asked for, the store's writes (temporary file and rename) and fsyncs,
// and the time spent writing and syncing against the run's own time. The disk is the machine's
// (a pinned core, one run: compare old and new in the same session). `batched` false writes and syncs
// every save at once, as the game did before its saves were batched.
void RunWholeGame(benchmark::State& state, bool batched) {
    constexpr int kFrames = 25000;
    Log::SetConsole(false);
    RegisterGame();
    RegisterProgressStateSection();
    const fs::path folder = fs::temp_directory_path() / "nf_bench_whole_game_saves";
    Preferences::DiskCounts used;
    double runSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.dataDir = folder;
        settings.seed = 1;
        settings.settableClock = true;
        settings.clockStart = MakeLocalTime(2026, 3, 10, 15, 0, 0);
        const Preferences::DiskCounts before = Preferences::diskCounts();
        const auto start = std::chrono::steady_clock::now();
        {
            EngineHost host(std::move(settings));
            if (!host.Start()) {
                state.SkipWithError("the game did not start");
                break;
            }
            Preferences::Instance().SetBatched(batched);
            const Autoplay& bot = host.world().AddSystem<Autoplay>(host);
            for (frames = 0; frames < kFrames && !bot.finished(); ++frames) host.Frame();
        }
        runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const Preferences::DiskCounts after = Preferences::diskCounts();
        used = {after.saves - before.saves, after.writes - before.writes, after.syncs - before.syncs,
                after.busy - before.busy};
    }
    state.counters["frames"] = frames;
    state.counters["saves"] = static_cast<double>(used.saves);
    state.counters["writes"] = static_cast<double>(used.writes);
    state.counters["fsyncs"] = static_cast<double>(used.syncs);
    state.counters["store_ms"] = std::chrono::duration<double, std::milli>(used.busy).count();
    state.counters["store_share_pct"] =
        runSeconds > 0 ? 100 * std::chrono::duration<double>(used.busy).count() / runSeconds : 0;
    EngineHost::ClearGameRegistration();
    Log::SetConsole(true);
    fs::remove_all(folder);
}
void BM_WholeGameAutoplaySaves(benchmark::State& state) { RunWholeGame(state, true); }
void BM_WholeGameAutoplaySaves_EverySaveSynced(benchmark::State& state) { RunWholeGame(state, false); }
BENCHMARK(BM_WholeGameAutoplaySaves_EverySaveSynced)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WholeGameAutoplaySaves)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace nf
