#pragma once

#include "engine/core/Math.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

class ContentWriter;

// The collection hub (Scenes/ShowCollection.json): the toy on a turntable under a studio camera, the
// landing, glow and confetti effects, the paint booth (the spray brush under the paint input, the spray
// can with its shake animation, foam and the spray loop) and the hub's canvas: name and progress texts,
// the gem counter, the bottom button group with its badges, the paint overlay (bar, percent, reticle,
// first-time hint) and the replay hint. Also the stand-alone painting view (Scenes/Paint.json) and the
// sounds of the can.
class ShowCollectionSceneBuilder {
public:
    static constexpr Vector3 kCameraPosition{0, 4.6f, -14.5f};
    static constexpr Vector3 kCameraRotation{10.5f, 0, 0};
    static constexpr float kCameraFieldOfView = 42;
    static constexpr const char* kSprayLoopSound = "Sounds/Sfx/spray_loop.wav";
    static constexpr const char* kCanShakeSound = "Sounds/Sfx/spray_shake.wav";

    static void Write(ContentWriter& out);
    // The hub's camera (tagged MainCamera, with the camera shake) and its directional light, which the
    // other screens showing a toy share.
    static NodeBuilder Camera();
    static NodeBuilder Light();
};

}  // namespace nf::content
