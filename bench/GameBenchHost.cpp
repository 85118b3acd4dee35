/*
 * Makes the host first, since the services prefab goes into its world, and hands it to the caller
 * only when both loads succeed.
 */
#include "GameBenchHost.h"

#include "data/ContentTables.h"
#include "engine/core/Log.h"
#include "engine/template/Instantiate.h"

namespace nf {

std::unique_ptr<EngineHost> StartGameBenchHost(benchmark::State& state) {
    Log::SetConsole(false);
    EngineHostSettings settings;
    settings.contentDir = NF_CONTENT_DIR;
    settings.seed = 1;
    auto host = std::make_unique<EngineHost>(std::move(settings));
    // LoadAll returns true on failure, and the prefab is then not tried.
    if (ContentTables::LoadAll() || !Instantiate("Prefabs/Services", nullptr, host->world())) {
        state.SkipWithError("the content tables or the services prefab cannot be loaded");
        return nullptr;
    }
    return host;
}

}  // namespace nf
