#include <benchmark/benchmark.h>

#include "BudgetSamples.h"
#include "GameBenchHost.h"

#include <memory>
#include <string>

#include "collection/Collection.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/ContentTables.h"
#include "data/ReferenceManager.h"
#include "data/SeriesProgress.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/host/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "ui/AutoRotate.h"

namespace nf {
namespace {

// Triangles of a toy's raw parts, placed once (which also caches its template and assets).
int RawTriangles(World& world, const CollectionData& row) {
    const auto model = ReferenceManager::GetCollectionModel(row);
    GameObject* placed = model ? Instantiate(*model, nullptr, world) : nullptr;
    const Collection* toy = placed ? placed->GetComponent<Collection>() : nullptr;
    int triangles = 0;
    if (toy && toy->SidaParts)
        for (const MeshFilter* filter : toy->SidaParts->GetComponentsInChildren<MeshFilter>(true))
            triangles += filter->sharedMesh() ? filter->sharedMesh()->triangleCount() : 0;
    if (placed) world.DestroyImmediate(placed);
    return triangles;
}

// The toy with the most parts, and of those the most triangles.
std::shared_ptr<const CollectionData> LargestToy(World& world) {
    std::shared_ptr<const CollectionData> largest;
    int largestTriangles = 0;
    for (const SeriesType series : {SeriesType::Main, SeriesType::Daily})
        for (const auto& [id, row] : Collections::GetCollections(series)) {
            const int triangles = RawTriangles(world, *row);
            if (!largest || row->parts_count > largest->parts_count ||
                (row->parts_count == largest->parts_count && triangles > largestTriangles)) {
                largest = row;
                largestTriangles = triangles;
            }
        }
    return largest;
}

// The hub's model host coming up with the largest toy, every part won and the last one flying in: the
// model placed from the cached template, its materials, the parts shown by progress, the fly-in started,
// and the first frame, where every raw part's paint layer starts. Budget 20 ms.
void BM_HubModelActivation(benchmark::State& state) {
    const std::unique_ptr<EngineHost> game = StartGameBenchHost(state);
    if (!game) return;
    EngineHost& host = *game;
    World& world = host.world();
    const std::shared_ptr<const CollectionData> toy = LargestToy(world);
    if (!toy) {
        state.SkipWithError("no toy can be placed from the content");
        return;
    }
    const auto progress = User::data().GetSeries(toy->series_type).GetCollection(toy->id);
    for (const int part : toy->parts_id) progress->AddCollectionPart(part);

    BudgetSamples times;
    for (auto _ : state) {
        GameObject* root = nullptr;
        times.Time([&] {
            root = world.CreateGameObject("Model");
            GameObject* anchor = world.CreateGameObject("Turntable", &root->transform());
            auto* model = root->AddComponent<ShowCollectionModel>();
            model->placeAnchor.Reset(&anchor->transform());
            model->m_AutoRotate.Reset(anchor->AddComponent<AutoRotate>());
            model->Setup(toy, true);
            host.Frame();
        });
        state.PauseTiming();
        world.DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetLabel(toy->name + ", " + std::to_string(toy->parts_count) + " parts");
    times.Check(state, 20e-3, "the hub's model activation with the largest toy is over its 20 ms budget");
}
BENCHMARK(BM_HubModelActivation)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nf
