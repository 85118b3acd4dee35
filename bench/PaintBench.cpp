#include <benchmark/benchmark.h>

#include "BudgetSamples.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintCoverage.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

// A collection part as the paint phase has it: a UV-mapped curved mesh of unit size with a 512 × 512
// spray layer, and a spray painter whose dab covers about a hundredth of the part's surface.
struct PaintScene {
    World world;
    PaintableTexture* part = nullptr;
    SpherePainter* painter = nullptr;
    PaintScene() {
        GameObject* go = world.CreateGameObject("Part");
        go->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::UvSphere(0.5f, 48, 24));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
        part = go->AddComponent<PaintableTexture>();
        part->width = part->height = 512;
        part->Activate();
        painter = world.CreateGameObject("Spray")->AddComponent<SpherePainter>();
        painter->radius = 0.1f;
        painter->hardness = 0.5f;
        painter->blend = PaintBlend::LowerAlpha;
        painter->color = Color(1, 1, 1, 0.3f);
    }
};

// One spray dab: finding the textures in reach, stamping, notifying. Budget 50 µs.
void BM_SphereDab512(benchmark::State& state) {
    PaintScene scene;
    std::vector<Vector3> points;
    for (int i = 0; i < 64; ++i) {
        float a = i * 0.7f, b = std::sin(i * 1.3f) * 1.2f;
        points.push_back(0.5f * Vector3(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)));
    }
    scene.part->surfaceMap()->BuildAll();  // steady state: every tile rasterised
    for (const Vector3& p : points) scene.painter->HandleHit(p, glm::normalize(p), false, 1);
    std::size_t i = 0;
    BudgetSamples times;
    for (auto _ : state) {
        const Vector3& p = points[i++ % points.size()];
        times.Time([&] { scene.painter->HandleHit(p, glm::normalize(p), false, 1); });
    }
    times.Check(state, 50e-6, "one sphere dab is over its 50 us budget");
}

// Rasterising a whole per-texel surface map (tiles are built as strokes first reach them, so this is
// spread over the strokes): of that part, and of a flat board.
void BM_SurfaceMapWholePart512(benchmark::State& state) {
    auto mesh = MeshPrimitives::UvSphere(0.5f, 48, 24);
    for (auto _ : state) benchmark::DoNotOptimize(SurfaceMap(*mesh, 512, 512).coveredTexelCount());
}
void BM_SurfaceMapWholeBoard512(benchmark::State& state) {
    auto mesh = MeshPrimitives::Plane(10);
    for (auto _ : state) benchmark::DoNotOptimize(SurfaceMap(*mesh, 512, 512).coveredTexelCount());
}

// The first edge dab on a fresh 1024 × 1024 board, as a level's edge pass starts: the map is set up and
// the tiles under the dab rasterised.
void BM_FirstDecalDabBoard1024(benchmark::State& state) {
    World world;
    GameObject* go = world.CreateGameObject("Ground");
    auto board = MeshPrimitives::Plane(10);
    go->AddComponent<MeshFilter>()->SetSharedMesh(board);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
    PaintableTexture* ground = go->AddComponent<PaintableTexture>();
    ground->width = ground->height = 1024;
    ground->Activate();
    PaintBrush dab;
    dab.shape = PaintBrush::Shape::Decal;
    dab.radius = dab.depth = 0.08f;
    for (auto _ : state) {
        board->MarkChanged();  // a map not built before
        benchmark::DoNotOptimize(ground->Paint(dab));
    }
}

// One coverage measurement: downsample a 1024 × 1024 layer 3 steps, read it back, count cleared
// texels, give the temporary back. Budget 1 ms.
void BM_DownsampleAndCount1024(benchmark::State& state) {
    auto layer = std::make_shared<RenderTexture>(1024, 1024);
    auto& px = layer->pixelData();
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = {180, 120, 60, static_cast<uint8_t>((i * 2654435761u) >> 24)};
    BudgetSamples times;
    int cleared = 0;
    for (auto _ : state) {
        times.Time([&] {
            std::shared_ptr<RenderTexture> small;
            PaintCoverage::Downsample(layer, 3, small);
            auto readable = PaintCoverage::ReadBack(*small);
            cleared = PaintCoverage::CountAlphaBelow(*readable, 128);
            RenderTexture::ReleaseTemporary(std::move(small));
        });
    }
    state.counters["cleared_texels"] = cleared;
    times.Check(state, 1e-3, "one coverage measurement is over its 1 ms budget");
}

}  // namespace
}  // namespace nf

BENCHMARK(nf::BM_SphereDab512)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(nf::BM_SurfaceMapWholePart512)->Unit(benchmark::kMillisecond);
BENCHMARK(nf::BM_SurfaceMapWholeBoard512)->Unit(benchmark::kMillisecond);
BENCHMARK(nf::BM_FirstDecalDabBoard1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(nf::BM_DownsampleAndCount1024)->Unit(benchmark::kMicrosecond)->Iterations(1000);
