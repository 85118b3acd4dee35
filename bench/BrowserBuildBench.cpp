#include <benchmark/benchmark.h>

#include "BudgetSamples.h"
#include "GameBenchHost.h"
#include "ResidentMemory.h"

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
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "screens/CollectionController.h"
#include "collection/ShowCollectionModel.h"
#include "engine/ui/ScrollRect.h"
#include "screens/CollectionThumbnailDisplay.h"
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

// Every main collection begun as the browser benchmarks have it: a third completed (the finished
// view), the rest part-built. Returns how many.
int BeginEveryMainCollection() {
    int open = 0;
    for (const auto& [id, row] : Collections::GetCollections(SeriesType::Main)) {
        const auto progress = User::data().GetSeries(SeriesType::Main).GetCollection(id);
        const std::size_t parts = id % 3 == 0 ? row->parts_id.size() : 1 + static_cast<std::size_t>(id) % row->parts_id.size();
        for (std::size_t i = 0; i < parts; ++i) progress->AddCollectionPart(row->parts_id[i]);
        if (id % 3 == 0) progress->SetPaintComplete();
        ++open;
    }
    return open;
}

// The main browser coming up headless with every card open (each places its toy: the worst case),
// a third of them completed (the finished view), the rest part-built: the scene placed, the 38 cards
// and their toys built and framed, and the first frame. Budget 30 ms.
void BM_MainBrowserBuild(benchmark::State& state) {
    const std::unique_ptr<EngineHost> game = StartGameBenchHost(state);
    if (!game) return;
    EngineHost& host = *game;
    const int open = BeginEveryMainCollection();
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
            RunUntilShown(host, CollectionController::COLLECTION_SCENE_NAME, 600);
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

// The main browser's memory with all 38 cards begun, on a 540 × 960 screen, scrolled from the top to the
// end with each picture marked drawn the frame after it is staged, as a renderer draws it: the texels
// of the cards' pictures, kept as plain textures sized for the cards on screen ("picture_kib"; the
// multisampled buffers they are drawn in are shared and freed after the drawing), the toys left staged
// ("staged_toys": drawn toys go), and how much the process's resident memory grew over the browser
// with no card begun ("resident_growth_mib", headless: objects and toys, no GPU memory).
void BM_MainBrowserMemory38Cards(benchmark::State& state) {
    const std::unique_ptr<EngineHost> game = StartGameBenchHost(state);
    if (!game) return;
    EngineHost& host = *game;
    Screen::Of(host.world()).SetSize(540, 960);
    SessionManager::ViewingSeries = SeriesType::Main;
    const auto show = [&host](const char* scene) {
        host.navigator().Load(scene);
        RunUntilShown(host, scene, 600);
        for (int i = 0; i < 10; ++i) host.Frame();
    };
    show(CollectionController::COLLECTION_SCENE_NAME);  // no card begun
    show(LoadingController::LOADING_SCENE_NAME);
    const std::size_t before = ResidentBytes();
    const int open = BeginEveryMainCollection();
    std::size_t pictureBytes = 0, after = 0;
    int pictures = 0, staged = 0;
    for (auto _ : state) {
        show(CollectionController::COLLECTION_SCENE_NAME);
        CollectionController* browser = host.world().FindObjectOfType<CollectionController>();
        if (!browser || !browser->scrollRect) break;
        const auto drawPictures = [&] {
            for (const auto& card : browser->cards())
                if (const RawImage* image = card->thumbnail.Get(); image && card->waitingForPicture())
                    std::static_pointer_cast<RenderTexture>(image->texture)->MarkDrawn();
        };
        for (int step = 0; step <= 20; ++step) {
            browser->scrollRect->SetVerticalNormalizedPosition(1 - step / 20.0f);
            host.Frame();
            drawPictures();
            host.Frame();
        }
        after = ResidentBytes();
        pictureBytes = 0;
        pictures = staged = 0;
        for (const auto& card : browser->cards()) {
            if (const RawImage* image = card->thumbnail.Get(); image && image->texture && !card->locked()) {
                pictureBytes += static_cast<std::size_t>(image->texture->width()) * image->texture->height() * sizeof(Color32);
                ++pictures;
            }
            staged += card->showCollectionModel && card->showCollectionModel->collectionObj;
        }
    }
    if (pictures != open) {
        state.SkipWithError("scrolled to the end, the browser did not show every card's picture");
        return;
    }
    state.counters["cards"] = pictures;
    state.counters["picture_kib"] = static_cast<double>(pictureBytes) / 1024.0;
    state.counters["staged_toys"] = staged;
    state.counters["resident_growth_mib"] = (static_cast<double>(after) - static_cast<double>(before)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MainBrowserMemory38Cards)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nf
