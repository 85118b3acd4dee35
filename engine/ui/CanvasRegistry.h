#pragma once
#include "engine/core/World.h"
#include "engine/render/ComponentList.h"

namespace nf {

class Canvas;

// The enabled canvases of a world (on active objects), kept by the canvases themselves, so finding the
// UI never walks the whole scene.
class CanvasRegistry final : public WorldSystem {
public:
    // The world's registry, added on first use.
    static CanvasRegistry& Of(World& world);

    ComponentList<Canvas> canvases;
};

}  // namespace nf
