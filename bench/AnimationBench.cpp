/*
 * Measures one animation step over 100 objects that share a single controller. The clip is stored
 * under a resource name that the controller's only state refers to, then the animators are
 * created, and a zero-length step puts them in that state before timing starts. Each timed
 * iteration advances the system directly by a sixtieth of a second, without running a whole world
 * frame.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace nf {
namespace {

// 100 animators, each in a looping state whose clip moves, turns and scales its object and fires one
// event per pass: the animation phase of a busy screen.
void BM_AnimationPhase100Animators(benchmark::State& state) {
    std::string error;
    Resources::Put<AnimationClip>("Bench/Spin", AnimationClip::ParseText(R"({ "length": 1, "wrapMode": "Loop",
        "curves": [
          { "property": "position", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 1, 0] }, { "time": 1, "value": [0, 0, 0] } ] },
          { "property": "rotation", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 360, 0] } ] },
          { "property": "scale", "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 0.5, "value": [1.2, 1.2, 1.2] }, { "time": 1, "value": [1, 1, 1] } ] } ],
        "events": [ { "time": 0.5, "function": "NoReceiver" } ] })",
                                                                         "Bench/Spin.json", error));
    // Nothing here sets the trigger, so the transition back to the same state adds its condition
    // to the setup without being requested.
    auto controller = AnimatorController::ParseText(R"({
        "parameters": [ { "name": "go", "type": "Trigger" } ],
        "states": [ { "name": "Spin", "clip": "Bench/Spin",
                      "transitions": [ { "to": "Spin", "conditions": [ { "parameter": "go", "mode": "If" } ] } ] } ] })",
                                                    "Bench/Spin.json", error);
    if (!controller) {
        state.SkipWithError(error.c_str());
        return;
    }
    World world(std::make_unique<FixedStepClock>(1.0f / 60.0f));
    for (int i = 0; i < 100; ++i)
        world.CreateGameObject("Animated")->AddComponent<Animator>()->SetController(controller);
    AnimationSystem& system = AnimationSystem::Of(world);
    system.Advance(0, 0);  // enter the default states
    // The clip lasts one second, so 60 iterations make one full pass, and each animator reaches
    // the event at 0.5 once in that span.
    for (auto _ : state) system.Advance(1.0f / 60.0f, 1.0f / 60.0f);
}
BENCHMARK(BM_AnimationPhase100Animators);

}  // namespace
}  // namespace nf
