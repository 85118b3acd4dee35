#pragma once

#include "engine/core/Math.h"
#include "tools/content/generator/ModelHostBuilder.h"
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
    // The camera's view is as high as the screen, so a narrower screen sees less width: it stands far
    // enough for the pedestal to stay on a 9:21 screen, and frames the tallest toy between the hub's
    // title and its next button.
    static constexpr Vector3 kCameraPosition{0, 4.43f, -15.65f};
    static constexpr Vector3 kCameraRotation{12, 0, 0};
    static constexpr float kCameraFieldOfView = 42;
    static constexpr const char* kSprayLoopSound = "Sounds/Sfx/spray_loop.wav";
    static constexpr const char* kCanShakeSound = "Sounds/Sfx/spray_shake.wav";

    static void Write(ContentWriter& out);
    // The hub's camera (tagged MainCamera, with the camera shake) and its directional light, which the
    // other screens showing a toy share; a camera raised by `lift` world units shows the toy lower.
    static NodeBuilder Camera(float lift = 0);
    static NodeBuilder Light();
    // The height on the screen (0 its bottom … 1 its top) at which that camera shows `point`.
    static float ScreenHeightOf(const Vector3& point, float lift = 0);
    // "TapReplay": a see-through button over the toy on `stand` that the camera raised by `lift` shows,
    // with its pulsing hint under the stand; hidden until a finale ends.
    static NodeBuilder ReplayHint(float lift, ModelHostBuilder::Stand stand);
};

}  // namespace nf::content
