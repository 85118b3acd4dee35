// The benchmarks load engine assets the way the app host does: the loaders are registered once, before
// the first benchmark.
#include "engine/assets/EngineAssets.h"

namespace {
[[maybe_unused]] const bool g_EngineAssets = (nf::RegisterEngineAssets(), true);
}
