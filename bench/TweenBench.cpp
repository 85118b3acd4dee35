#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// One tween step over `count` transforms, each moving, turning and punching as the hub and the reward
// screens do at their busiest (all endless, so the set stays the same size).
void BM_TweenStep(benchmark::State& state) {
    nf::World world(std::make_unique<nf::FixedStepClock>());
    nf::TweenManager& manager = nf::TweenManager::Of(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        nf::Transform& t = world.CreateGameObject("Item " + std::to_string(i))->transform();
        nf::TransformTweens::LocalMove(t, {1, 2, 3}, 1).SetLoops(-1, nf::LoopType::Yoyo);
        nf::TransformTweens::Rotate(t, {0, 180, 0}, 3).SetLoops(-1, nf::LoopType::Incremental);
        nf::TransformTweens::PunchScale(t, nf::Vector3(0.2f), 0.5f).SetLoops(-1);
    }
    int frame = 1;
    for (auto _ : state) manager.Advance(1.0f / 60, 1.0f / 60, ++frame);
    state.SetItemsProcessed(state.iterations() * count * 3);
}
BENCHMARK(BM_TweenStep)->Arg(10)->Arg(100)->Arg(1000);

// Creating a short sequence of two moves and a callback, as a gem fly-in does per gem.
void BM_TweenSequenceCreate(benchmark::State& state) {
    nf::World world(std::make_unique<nf::FixedStepClock>());
    nf::TweenManager& manager = nf::TweenManager::Of(world);
    nf::Transform& t = world.CreateGameObject("Gem")->transform();
    for (auto _ : state) {
        nf::Tweens::Sequence(world)
            .Append(nf::TransformTweens::LocalMove(t, {1, 1, 0}, 0.2f))
            .Append(nf::TransformTweens::Move(t, {0, 5, 0}, 1).SetDelay(0.3f))
            .AppendCallback([] {});
        manager.KillAll();
    }
}
BENCHMARK(BM_TweenSequenceCreate);

}  // namespace
