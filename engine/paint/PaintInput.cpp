/*
 * Stateless lookups on a world, giving its finger list by reference and a camera to paint through.
 */
#include "engine/paint/PaintInput.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace nf {

const std::vector<PaintFinger>& PaintInput::GetFingers(const World& world) {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<PaintFinger> kNone;
    const Input* input = world.GetSystem<Input>();
    return input ? input->paintFingers() : kNone;
}

Camera* PaintInput::GetCamera(World& world, Camera* preferred) {
    return preferred ? preferred : Camera::main(world);
}

}  // namespace nf
