/*
 * Looks up the Input system and main camera on each call and keeps no state, so callers need no
 * setup order.
 */
#include "engine/paint/PaintInput.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace nf {

std::vector<PaintFinger> PaintInput::GetFingers(const World& world) {
    const Input* input = world.GetSystem<Input>();
    return input ? input->paintFingers() : std::vector<PaintFinger>{};
}

Camera* PaintInput::GetCamera(World& world, Camera* preferred) {
    return preferred ? preferred : Camera::main(world);
}

}  // namespace nf
