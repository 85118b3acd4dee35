#pragma once

#include "engine/core/Math.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

// The nodes a 3D screen starts with: its main camera and its sun.
class SceneNodes {
public:
    struct CameraView {
        Vector3 position{0, 0, 0};
        Vector3 rotation{0, 0, 0};  // Euler degrees
        float fieldOfView = 60;
        double nearClipPlane = 0.3;
        Color background = Color::White();
    };
    struct Sun {
        Vector3 rotation{0, 0, 0};  // Euler degrees
        Color colour = Color::White();
        double intensity = 1;
        Color ambient{0.5f, 0.5f, 0.5f, 1};
    };

    // "Main Camera", tagged MainCamera, with the camera shake, its view kept as wide as a 9:16 screen shows.
    static NodeBuilder MainCamera(const CameraView& view);
    // "Directional Light".
    static NodeBuilder DirectionalLight(const Sun& sun);
};

}  // namespace nf::content
