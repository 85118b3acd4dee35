#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BudgetSamples.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintCoverage.h"
#include "engine/paint/IHitHandler.h"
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

// The paint phase's spray: a soft dab taking alpha off the layer.
SpherePainter* MakeSprayPainter(World& world, float radius) {
    SpherePainter* painter = world.CreateGameObject("Spray")->AddComponent<SpherePainter>();
    painter->radius = radius;
    painter->hardness = 0.5f;
    painter->blend = PaintBlend::LowerAlpha;
    painter->color = Color(1, 1, 1, 0.3f);
    return painter;
}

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
        painter = MakeSprayPainter(world, 0.1f);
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

// A toy in the spray phase: a model of four parts (a body, a head and two wings) with a 1024 × 1024
// spray layer each, and a spray painter.
struct SprayScene {
    World world;
    std::vector<PaintableTexture*> parts;
    SpherePainter* painter = nullptr;
    SprayScene() {
        GameObject* model = world.CreateGameObject("Model");
        auto part = [&](const char* name, std::shared_ptr<Mesh> mesh, Vector3 position, Vector3 scale) {
            GameObject* go = world.CreateGameObject(name, &model->transform());
            go->transform().SetLocalPosition(position);
            go->transform().SetLocalScale(scale);
            go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
            PaintableTexture* layer = go->AddComponent<PaintableTexture>();
            layer->width = layer->height = 1024;
            layer->Activate();
            layer->surfaceMap()->BuildAll();  // steady state: every tile rasterised
            parts.push_back(layer);
        };
        part("Body", MeshPrimitives::UvSphere(0.5f, 48, 24), Vector3(0), Vector3(1));
        part("Head", MeshPrimitives::UvSphere(0.5f, 32, 16), Vector3(0, 0.65f, 0), Vector3(0.5f));
        part("Left wing", MeshPrimitives::Cube(1), Vector3(-0.6f, 0, 0), Vector3(0.5f, 0.05f, 0.3f));
        part("Right wing", MeshPrimitives::Cube(1), Vector3(0.6f, 0, 0), Vector3(0.5f, 0.05f, 0.3f));
        painter = MakeSprayPainter(world, 0.08f);
    }
};

// One frame of the spray phase: the finger's move this frame, a stroke of dabs a quarter radius apart
// sweeping over the parts (about a tenth of the model's width a frame), then the world's frame.
// Budget 0.5 ms.
void BM_SprayStrokeFrame1024(benchmark::State& state) {
    SprayScene scene;
    // The drag: around the body and over the head and wings, on the surface of a ball about the model.
    constexpr int kDabsPerFrame = 5;
    std::vector<SurfaceHit> drag;
    for (int i = 0; i < 2000; ++i) {
        const float a = i * 0.04f, b = std::sin(i * 0.013f) * 1.3f;
        const Vector3 n(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b));
        drag.push_back({0.52f * n, n});
    }
    for (std::size_t at = 0; at + kDabsPerFrame <= drag.size(); at += kDabsPerFrame)
        scene.painter->HandleStroke(std::span(drag).subspan(at, kDabsPerFrame), false, 1);
    std::size_t at = 0;
    BudgetSamples times;
    uint64_t allocations = 0;
    for (auto _ : state) {
        if (at + kDabsPerFrame > drag.size()) at = 0;
        const auto hits = std::span(drag).subspan(at, kDabsPerFrame);
        at += kDabsPerFrame;
        AllocationCounter::Scope scope;
        times.Time([&] {
            scene.painter->HandleStroke(hits, false, 1);
            scene.world.Frame();
        });
        allocations += scope.allocations();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::size_t>(times.size(), 1));
    times.Check(state, 0.5e-3, "one spray stroke frame is over its 0.5 ms budget");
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
BENCHMARK(nf::BM_SprayStrokeFrame1024)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(nf::BM_SurfaceMapWholePart512)->Unit(benchmark::kMillisecond);
BENCHMARK(nf::BM_SurfaceMapWholeBoard512)->Unit(benchmark::kMillisecond);
BENCHMARK(nf::BM_FirstDecalDabBoard1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(nf::BM_DownsampleAndCount1024)->Unit(benchmark::kMicrosecond)->Iterations(1000);
