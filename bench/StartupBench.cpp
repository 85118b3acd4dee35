#include <benchmark/benchmark.h>

#include "BudgetSamples.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "screens/GameRegistration.h"

namespace nf {
namespace {

// Start-up of the whole game headless on a first launch, up to the first frame of the Game screen: the
// engine host, the services, Main's start sequence (0.2 s of game time), the level's set-up.
// Budget 150 ms.
void BM_StartupToFirstGameFrame(benchmark::State& state) {
    Log::SetConsole(false);
    RegisterGame();
    BudgetSamples times;
    bool reached = true;
    for (auto _ : state) {
        times.Time([&] {
            EngineHostSettings settings;
            settings.contentDir = NF_CONTENT_DIR;
            settings.seed = 1;
            EngineHost host(std::move(settings));
            host.Start();
            int frames = 0;
            const auto onGame = [&host] {
                const Controller* top = host.navigator().top();
                return top && top->SceneName() == "Game";
            };
            while (!onGame() && frames++ < 600) host.Frame();
            host.Frame();  // the Game screen's first frame
            reached = reached && onGame();
        });
    }
    EngineHost::ClearGameRegistration();
    Log::SetConsole(true);
    if (!reached) state.SkipWithError("the Game screen was not reached");
    times.Check(state, 150e-3, "start-up to the first Game frame is over its 150 ms budget");
}
BENCHMARK(BM_StartupToFirstGameFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nf
