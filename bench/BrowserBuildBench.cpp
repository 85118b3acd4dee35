#include <cstdio>
#include <benchmark/benchmark.h>

#include "BudgetSamples.h"
#include "GameBenchHost.h"

#include <memory>

#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/SeriesProgress.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/host/EngineHost.h"
#include "engine/navigation/ScreenNavigator.h"
#include "screens/CollectionController.h"
#include "screens/LoadingController.h"

namespace nf {
namespace {

// Frames until the navigator is idle with `scene` on top (at most `limit`).
int RunUntilShown(EngineHost& host, const char* scene, int limit) {
    int i = 0;
    for (; i < limit && (host.navigator().busy() || host.navigator().stack() != std::vector<std::string>{scene});
         ++i)
        host.Frame();
    return i;
}

// The main browser coming up headless with every card open (each places its toy: the worst case),
// a third of them completed (the finished view), the rest part-built: the scene placed, the 38 cards
// and their toys built and framed, and the first frame. Budget 30 ms.
void BM_MainBrowserBuild(benchmark::State& state) {
    const std::unique_ptr<EngineHost> game = StartGameBenchHost(state);
    if (!game) return;
    EngineHost& host = *game;
    int open = 0;
    for (const auto& [id, row] : Collections::GetCollections(SeriesType::Main)) {
        const auto progress = User::data().GetSeries(SeriesType::Main).GetCollection(id);
        const std::size_t parts = id % 3 == 0 ? row->parts_id.size() : 1 + static_cast<std::size_t>(id) % row->parts_id.size();
        for (std::size_t i = 0; i < parts; ++i) progress->AddCollectionPart(row->parts_id[i]);
        if (id % 3 == 0) progress->SetPaintComplete();
        ++open;
    }
    SessionManager::ViewingSeries = SeriesType::Main;
    // Templates and meshes cached, as after the first visit.
    host.navigator().Load(CollectionController::COLLECTION_SCENE_NAME);
    RunUntilShown(host, CollectionController::COLLECTION_SCENE_NAME, 600);

    BudgetSamples times;
    for (auto _ : state) {
        state.PauseTiming();
        host.navigator().Load(LoadingController::LOADING_SCENE_NAME);
        RunUntilShown(host, LoadingController::LOADING_SCENE_NAME, 600);
        state.ResumeTiming();
        times.Time([&] {
            host.navigator().Load(CollectionController::COLLECTION_SCENE_NAME);
            int n = RunUntilShown(host, CollectionController::COLLECTION_SCENE_NAME, 600);
            fprintf(stderr, "frames %d\n", n);
            host.Frame();
        });
    }
    const CollectionController* browser = host.world().FindObjectOfType<CollectionController>();
    if (!browser || static_cast<int>(browser->cards().size()) != open) {
        state.SkipWithError("the browser did not come up with every card");
        return;
    }
    state.SetLabel(std::to_string(open) + " open cards");
    times.Check(state, 30e-3, "building the main browser is over its 30 ms budget");
}
BENCHMARK(BM_MainBrowserBuild)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nf
