#pragma once

#include "engine/core/Math.h"

namespace nf::content {

class ContentWriter;

// The Game screen (Scenes/Game.json): camera over the board, light, background, the laser head with
// its controller and saw trigger, the edge and trail painters, the win effect and the HUD canvas; plus
// the HUD's key icon template.
class GameSceneBuilder {
public:
    // The camera that frames the board (world +x to the right of the screen, +z to its top).
    static constexpr Vector3 kCameraPosition{0, 15.6f, -3.05f};
    static constexpr Vector3 kCameraRotation{78, 0, 0};
    static constexpr float kCameraFieldOfView = 41;
    static constexpr float kLaserSpeed = 4.0f;

    static void Write(ContentWriter& out);
};

}  // namespace nf::content
