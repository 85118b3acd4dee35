#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BudgetSamples.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/clipping/WireFrameClipRenderer.h"

namespace nf {
namespace {

// The toy part mesh with the most triangles in the shipped content.
std::shared_ptr<Mesh> LargestToyMesh() {
    Resources::SetRoot(NF_CONTENT_DIR);
    std::shared_ptr<Mesh> largest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(NF_CONTENT_DIR) / "Toys/Meshes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = std::filesystem::relative(entry.path(), NF_CONTENT_DIR).generic_string();
        std::shared_ptr<Mesh> mesh = Resources::Load<Mesh>(path);
        if (mesh && (!largest || mesh->triangleCount() > largest->triangleCount())) largest = mesh;
    }
    return largest;
}

// The plane through the mesh's middle facing x, as the scan line is half way across.
WireframeMesh::Plane MiddlePlane(const Mesh& mesh) {
    return WireframeMesh::Plane::FromNormalAndPoint({1, 0, 0}, mesh.bounds().center);
}

// A point near the mesh's middle along `axis` as far as can be from every vertex, so a plane wobbling
// a little about it cuts the same edges.
Vector3 ClearOfVertices(const Mesh& mesh, const Vector3& axis) {
    std::vector<float> along;
    for (const Vector3& v : mesh.vertices()) along.push_back(glm::dot(v, axis));
    std::sort(along.begin(), along.end());
    const float middle = glm::dot(mesh.bounds().center, axis);
    const float reach = std::abs(glm::dot(mesh.bounds().extents, axis)) * 0.5f;
    float best = middle, widest = -1;
    for (std::size_t i = 1; i < along.size(); ++i) {
        const float gap = along[i] - along[i - 1], centre = (along[i] + along[i - 1]) * 0.5f;
        if (std::abs(centre - middle) <= reach && gap > widest) {
            widest = gap;
            best = centre;
        }
    }
    return mesh.bounds().center + axis * (best - middle);
}

// One line-only clip of the largest toy mesh. Budget 50 µs (well under a hundredth of a frame).
void BM_ClipLocalLargestToyMesh(benchmark::State& state) {
    const std::shared_ptr<Mesh> mesh = LargestToyMesh();
    if (!mesh) {
        state.SkipWithError("no toy mesh in the content");
        return;
    }
    WireframeMesh::WireframeClipMesh clip(*mesh);
    const WireframeMesh::Plane plane = MiddlePlane(*mesh);
    BudgetSamples times;
    for (auto _ : state) times.Time([&] { benchmark::DoNotOptimize(clip.ClipLocal(plane, true).get()); });
    state.counters["triangles"] = mesh->triangleCount();
    state.counters["segments"] = static_cast<double>(clip.Edges().size());
    times.Check(state, 50e-6, "one clip of the largest toy mesh is over its 50 us budget");
}

// Heap allocations per frame of a live WireFrameClipRenderer whose plane moves without changing the
// number of segments: none after the first frame.
void BM_ClipRendererAllocationsPerFrame(benchmark::State& state) {
    const std::shared_ptr<Mesh> mesh = LargestToyMesh();
    if (!mesh) {
        state.SkipWithError("no toy mesh in the content");
        return;
    }
    World world;
    GameObject* cut = world.CreateGameObject("CutObject");
    cut->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    cut->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Unlit"));
    GameObject* scan = world.CreateGameObject("Scan");
    scan->transform().SetLocalEulerAngles({0, 90, 0});
    const Vector3 middle = ClearOfVertices(*mesh, scan->transform().forward());
    scan->transform().SetPosition(middle);
    auto* renderer = cut->AddComponent<WireframeMesh::WireFrameClipRenderer>();
    renderer->planeTrans = Ref<Transform>(&scan->transform());
    const uint64_t start = AllocationCounter::count();
    world.Frame();  // the first frame: the clip mesh, the child and the buffers are made
    state.counters["first_frame_allocs"] = static_cast<double>(AllocationCounter::count() - start);
    int frame = 0;
    uint64_t allocations = 0, frames = 0;
    const std::size_t segments = renderer->cMesh->Edges().size();
    for (auto _ : state) {
        scan->transform().SetPosition(middle + scan->transform().forward() * ((frame++ % 2) * 1e-4f));
        const uint64_t before = AllocationCounter::count();
        renderer->Update();
        allocations += AllocationCounter::count() - before;
        ++frames;
        if (renderer->cMesh->Edges().size() != segments) {
            state.SkipWithError("the segment count changed: the plane moved too far");
            return;
        }
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("a live clip renderer allocates after its first frame");
}

BENCHMARK(BM_ClipLocalLargestToyMesh);
BENCHMARK(BM_ClipRendererAllocationsPerFrame);

}  // namespace
}  // namespace nf
