#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BudgetSamples.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
#include "engine/paint/PaintableTexture.h"
#include "engine/render/RenderTexture.h"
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
        Frame();
        Finger();
    }
    void Frame() { m_Host->Frame(); }
    // The bot's finger for the next frame, after reading the toy's place on the screen.
    void Finger() {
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

// What a renderer uploads of the paint layers after a frame, as its texture cache does: the changed
// blocks of a layer it holds the previous version of, else the whole layer.
class LayerUploads {
public:
    // Counts the layers' changes since the last call.
    void Count(World& world) {
        for (const PaintableTexture* layer : world.FindObjectsOfType<PaintableTexture>()) {
            const std::shared_ptr<RenderTexture> texture = layer->current();
            if (!texture) continue;
            uint64_t& uploaded = m_Versions[texture->id()];
            if (uploaded == texture->version()) continue;
            const uint64_t whole = static_cast<uint64_t>(texture->width()) * texture->height() * sizeof(Color32);
            m_WholeBytes += whole;
            if (uploaded && texture->ChangedRegions(uploaded, m_Regions)) {
                for (const TexelRect& r : m_Regions) m_Bytes += static_cast<uint64_t>(r.width) * r.height * sizeof(Color32);
            } else {
                m_Bytes += whole;
            }
            texture->ForgetChanges();
            uploaded = texture->version();
        }
    }
    uint64_t bytes() const { return m_Bytes; }
    uint64_t wholeLayerBytes() const { return m_WholeBytes; }

private:
    std::unordered_map<uint64_t, uint64_t> m_Versions;  // texture id → version uploaded
    std::vector<TexelRect> m_Regions;
    uint64_t m_Bytes = 0;
    uint64_t m_WholeBytes = 0;
};

// Heap allocations of the game's frame and uploaded paint-layer bytes per frame, in paint phases after
// the first (whose frames build the surface maps): input, the ray casts, the strokes, the can and
// reticle following the finger and the uploads allocate nothing, and a renderer uploads only the
// blocks the strokes changed ("whole_layer_bytes_per_frame": what uploading each changed layer whole
// would send). Budget: no allocation at all in a steady paint frame.
void BM_PaintPhaseAllocationsAndUploads(benchmark::State& state) {
    PaintPhaseScene scene;
    if (!scene.painting()) {
        state.SkipWithError("the hub's paint phase cannot be reached with the shipped content");
        return;
    }
    for (int i = 0; i < 20000 && scene.painting(); ++i) scene.Step();
    scene.Restart();
    LayerUploads uploads;
    uploads.Count(scene.host().world());  // the layers' first uploads, whole
    const uint64_t firstBytes = uploads.bytes(), firstWholeBytes = uploads.wholeLayerBytes();
    uint64_t allocations = 0, mostInAFrame = 0, frames = 0;
    // Steady: past a phase's first frames (its lists growing to their working size), the finger held
    // through the frame (a press or a lift starts or stops the spray) and before the frame that
    // completes the phase (the reward's gems and the finale are made then).
    constexpr int kWarmUpFrames = 60;
    int framesIntoPhase = 0;
    uint64_t steadyAllocations = 0, steadyFrames = 0;
    for (auto _ : state) {
        if (!scene.painting()) {
            state.PauseTiming();
            scene.Restart();
            framesIntoPhase = 0;
            state.ResumeTiming();
        }
        const bool heldBefore = !scene.host().input().paintFingers().empty();
        const AllocationCounter::Scope scope;
        scene.Frame();
        const uint64_t made = scope.allocations();
        const bool held = heldBefore && !scene.host().input().paintFingers().empty();
        allocations += made;
        mostInAFrame = std::max(mostInAFrame, made);
        ++frames;
        if (++framesIntoPhase > kWarmUpFrames && held && scene.painting()) {
            steadyAllocations += made;
            ++steadyFrames;
        }
        state.PauseTiming();
        scene.Finger();
        uploads.Count(scene.host().world());
        state.ResumeTiming();
    }
    const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["steady_allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
    if (steadyFrames == 0) state.SkipWithError("no steady paint frame was measured");
    if (steadyAllocations != 0)
        state.SkipWithError(("a steady paint frame allocates (" + std::to_string(steadyAllocations) +
                             " allocations in " + std::to_string(steadyFrames) + " steady frames)").c_str());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) * perFrame;
    state.counters["most_allocs_in_a_frame"] = static_cast<double>(mostInAFrame);
    state.counters["uploaded_bytes_per_frame"] = static_cast<double>(uploads.bytes() - firstBytes) * perFrame;
    state.counters["whole_layer_bytes_per_frame"] = static_cast<double>(uploads.wholeLayerBytes() - firstWholeBytes) * perFrame;
}
BENCHMARK(BM_PaintPhaseAllocationsAndUploads)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nf
