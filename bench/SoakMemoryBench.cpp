#include <benchmark/benchmark.h>

#include "ResidentMemory.h"

#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/host/EngineHost.h"
#include "screens/GameRegistration.h"

namespace nf {
namespace {

constexpr int kCollections = 10;
constexpr int kFrameLimit = 400000;

// The whole game played headless by the bot from a fresh install, as the soak runs it (seed 3, the
// phone-sized screen): the process's resident memory after each of the first ten collections painted
// ("rss_mib_after_N"), and the last over the first ("growth"). The resource cache lets a screen's
// assets go once nothing uses them, so the figure stays flat.
void BM_SoakResidentMemoryPerCollection(benchmark::State& state) {
    Log::SetConsole(false);
    RegisterGame();
    std::vector<double> mib;
    int levels = 0;
    Resources::CacheUse cache;
    for (auto _ : state) {
        mib.clear();
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 3;
        settings.settableClock = true;
        settings.clockStart = ParseIsoLocalTime("2026-03-10T15:00:00");
        settings.screenWidth = 1080;
        settings.screenHeight = 1920;
        EngineHost host(std::move(settings));
        if (!host.Start()) break;
        const Autoplay& bot = host.world().AddSystem<Autoplay>(host);
        for (int frame = 0; frame < kFrameLimit && static_cast<int>(mib.size()) < kCollections && !bot.finished(); ++frame) {
            host.Frame();
            while (static_cast<int>(mib.size()) < bot.toysPainted())
                mib.push_back(static_cast<double>(ResidentBytes()) / (1024.0 * 1024.0));
        }
        levels = bot.levelsWon();
        cache = Resources::cacheUse();
    }
    EngineHost::ClearGameRegistration();
    Log::SetConsole(true);
    if (static_cast<int>(mib.size()) < kCollections) {
        state.SkipWithError("the bot did not paint ten collections");
        return;
    }
    for (int i = 0; i < kCollections; ++i) state.counters["rss_mib_after_" + std::to_string(i + 1)] = mib[i];
    state.counters["growth"] = mib.back() / mib.front();
    state.counters["levels_won"] = levels;
    state.counters["cached_assets"] = static_cast<double>(cache.objects);
    state.counters["cached_unused_mib"] = static_cast<double>(cache.unusedBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SoakResidentMemoryPerCollection)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace nf
