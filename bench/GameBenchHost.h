#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/host/EngineHost.h"

namespace nf {

// The game's host as the front ends build it (the shipped content, seed 1), with the content tables
// loaded and the persistent services placed; null, with the benchmark skipped, when they cannot be.
std::unique_ptr<EngineHost> StartGameBenchHost(benchmark::State& state);

}  // namespace nf
