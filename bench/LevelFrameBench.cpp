#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BudgetSamples.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/ReferenceManager.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "gameplay/DrawEdge.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"

namespace nf {
namespace {

// The shipped game headless, on a fresh progress record, with the Game screen of the first level
// loaded and its warm-up over. A finger held low on the screen steers the laser in easy control.
class LevelScene {
public:
    static constexpr Vector2 kFinger{540, 400};
    static constexpr const char* kReferenceManagerPrefab = "Prefabs/ReferenceManager";

    LevelScene() {
        Log::SetConsole(false);
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 1;
        m_Host = std::make_unique<EngineHost>(std::move(settings));
        // The content lookup that the start screen keeps across screens places the laser character.
        if (!ReferenceManager::instance) Instantiate(kReferenceManagerPrefab, nullptr, m_Host->world());
        m_Ready = m_Host->Start(GameController::GAME_SCENE_NAME);
        if (m_Ready) Settle();
    }

    // The level is on screen with its stage placed.
    bool ready() const { return m_Ready && GameController::instance && GameController::instance->stage; }
    EngineHost& host() { return *m_Host; }

    // After a win: the same first level again, from a fresh progress record.
    void Restart() {
        m_Host->input().Reset();
        Preferences::Instance().DeleteKey(User::USER_DATA);
        User::ResetForTests();
        SessionManager::ResetForTests();
        m_Host->navigator().Load(GameController::GAME_SCENE_NAME);
        Settle();
    }

private:
    // Past the warm-up, with the finger down.
    void Settle() {
        for (int i = 0; i < 30; ++i) m_Host->Frame();
        m_Host->input().InjectTouch(0, TouchPhase::Began, kFinger);
        m_Host->Frame();
    }

    std::unique_ptr<EngineHost> m_Host;
    bool m_Ready = false;
};

// One frame of a level while the laser cuts: input, laser steering, trail paint, UI. Budget 0.25 ms.
void BM_LevelFrame(benchmark::State& state) {
    LevelScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the Game screen or its first stage cannot be loaded from the content");
        return;
    }
    BudgetSamples times;
    int won = 0;
    int firing = 0;
    for (auto _ : state) {
        const PlayerController* player = PlayerController::instance.Get();
        if (!player || player->isWin) {
            state.PauseTiming();
            won += player ? 1 : 0;
            scene.Restart();
            state.ResumeTiming();
        }
        firing += PlayerController::instance && PlayerController::instance->isLaserFiring ? 1 : 0;
        times.Time([&] { scene.host().Frame(); });
    }
    // What the frames did: levels won on the way and the share of frames with the laser firing.
    state.counters["levels_won"] = won;
    state.counters["firing"] = static_cast<double>(firing) / static_cast<double>(std::max<std::size_t>(times.size(), 1));
    times.Check(state, 250e-6, "one level frame is over its 0.25 ms budget");
}
BENCHMARK(BM_LevelFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Heap allocations of a steady level frame (the laser cutting, as in BM_LevelFrame): none. Frames
// right after a level is loaded again are left out.
void BM_LevelFrameAllocations(benchmark::State& state) {
    LevelScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the Game screen or its first stage cannot be loaded from the content");
        return;
    }
    constexpr int kSettling = 30;
    std::vector<uint64_t> counts;
    counts.reserve(state.max_iterations);
    int sinceLoad = 0;
    for (auto _ : state) {
        const PlayerController* player = PlayerController::instance.Get();
        if (!player || player->isWin) {
            state.PauseTiming();
            scene.Restart();
            sinceLoad = 0;
            state.ResumeTiming();
        }
        AllocationCounter::Scope scope;
        scene.host().Frame();
        if (++sinceLoad > kSettling) counts.push_back(scope.allocations());
    }
    if (counts.empty()) return;
    uint64_t total = 0;
    for (uint64_t c : counts) total += c;
    std::vector<uint64_t> sorted = counts;
    std::sort(sorted.begin(), sorted.end());
    state.counters["allocations_median"] = static_cast<double>(sorted[sorted.size() / 2]);
    state.counters["allocations_mean"] = static_cast<double>(total) / static_cast<double>(counts.size());
    state.counters["allocations_max"] = static_cast<double>(sorted.back());
    if (sorted[sorted.size() / 2] > 0) state.SkipWithError("a steady level frame allocates");
}
BENCHMARK(BM_LevelFrameAllocations)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Placing a stage as the level set-up does: the template from the cache, the graph built while it is
// placed, the recolouring and the edge paint pass onto the board. Budget 5 ms.
void BM_PlaceStage(benchmark::State& state, const char* path) {
    LevelScene scene;
    GameController* game = GameController::instance.Get();
    const auto stageTemplate = scene.ready() ? Resources::Load<Template>(path) : nullptr;
    if (!stageTemplate || !game->drawEdge) {
        state.SkipWithError((std::string(path) + " or the Game screen cannot be loaded from the content").c_str());
        return;
    }
    World& world = scene.host().world();
    world.DestroyImmediate(&game->stage->gameObject());
    BudgetSamples times;
    for (auto _ : state) {
        GameObject* placed = nullptr;
        times.Time([&] {
            placed = Instantiate(*Resources::Load<Template>(path), nullptr, world);
            game->stage.Reset(placed->GetComponent<Stage>());
            game->SetUpColor();
            game->drawEdge->Draw();
        });
        state.PauseTiming();
        world.DestroyImmediate(placed);
        state.ResumeTiming();
    }
    times.Check(state, 5e-3, "placing a stage is over its 5 ms budget");
}
BENCHMARK_CAPTURE(BM_PlaceStage, FirstStage, "Series_Main/Collection_1/Stage 1")
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceStage, LastStage, "Series_Main/Collection_38/Stage 6")
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nf
