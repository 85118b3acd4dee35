/*
 * Looks the registry up among the world's systems and adds it when absent.
 */
#include "engine/ui/CanvasRegistry.h"

namespace nf {

CanvasRegistry& CanvasRegistry::Of(World& world) {
    if (auto* registry = world.GetSystem<CanvasRegistry>()) return *registry;
    return world.AddSystem<CanvasRegistry>();
}

}  // namespace nf
