#include <benchmark/benchmark.h>

#include "BudgetSamples.h"

#include <memory>

#include "app/autoplay/SprayBot.h"
#include "collection/CollectionStateSection.h"
#include "collection/ShowCollectionController.h"
#include "data/CollectionData.h"
#include "data/Collections.h"
#include "data/ReferenceManager.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/template/Instantiate.h"

namespace nf {
namespace {

// The shipped hub headless at the paint phase of main collection 1 (every part won, not painted), with
// the spray bot's finger sweeping over the toy: 28 pixels a frame, so about five paint hits per frame.
class PaintPhaseScene {
public:
    PaintPhaseScene() {
        Log::SetConsole(false);
        User::ResetForTests();
        SessionManager::ResetForTests();
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 1;
        m_Host = std::make_unique<EngineHost>(std::move(settings));
        if (!ReferenceManager::instance) Instantiate("Prefabs/ReferenceManager", nullptr, m_Host->world());
        Restart();
    }

    bool painting() const {
        const ShowCollectionController* hub = ShowCollectionController::instance.Get();
        return hub && hub->isPaint;
    }
    EngineHost& host() { return *m_Host; }
    SprayBot& bot() { return m_Bot; }

    // The paint phase from its start again, with a fresh spray layer.
    void Restart() {
        m_Host->input().Reset();
        m_Bot = SprayBot();
        const std::shared_ptr<CollectionProgress> progress = User::data().GetSeries(SeriesType::Main).GetCollection(1);
        progress->is_paint_complete = false;
        for (int part : Collections::GetData(1, SeriesType::Main)->parts_id) progress->AddCollectionPart(part);
        m_Host->navigator().Load(ShowCollectionController::SHOWCOlLECTION_SCENE_NAME, ShowCollectionSceneData{true, progress});
        for (int i = 0; i < 300 && !painting(); ++i) m_Host->Frame();
        for (int i = 0; i < 3; ++i) Step();
    }
    void Step() {
        m_Host->Frame();
        if (const ShowCollectionController* hub = ShowCollectionController::instance.Get())
            m_Bot.AfterFrame(m_Host->input(), CollectionStateSection::PaintedToyScreenRect(*hub));
    }

private:
    std::unique_ptr<EngineHost> m_Host;
    SprayBot m_Bot;
};

// One frame of the paint phase while a drag sprays the toy: input, PaintObject's hits with the brush on
// the parts' paint layers, the coverage counters (throttled to one read-back per 0.3 s each), the
// progress, the can and the reticle. Budget 0.5 ms. The first phase also builds the parts' surface
// maps tile by tile as the brush first reaches them (later phases of the same toy reuse them): its
// frames are reported on their own as "first_phase_median_us".
void BM_PaintPhaseFrame(benchmark::State& state) {
    PaintPhaseScene scene;
    if (!scene.painting()) {
        state.SkipWithError("the hub's paint phase cannot be reached with the shipped content");
        return;
    }
    BudgetSamples times;
    BudgetSamples firstPhase;
    int completed = 0;
    for (auto _ : state) {
        if (!scene.painting()) {
            state.PauseTiming();
            ++completed;
            scene.Restart();
            state.ResumeTiming();
        }
        const double seconds = times.Time([&] { scene.Step(); });
        if (completed == 0) firstPhase.Add(seconds);
    }
    state.counters["phases_completed"] = completed;
    state.counters["first_phase_median_us"] = firstPhase.Median() * 1e6;
    times.Check(state, 5e-4, "one paint-phase frame is over its 0.5 ms budget");
}
BENCHMARK(BM_PaintPhaseFrame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nf
