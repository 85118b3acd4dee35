/*
 * Turns two plain settings structs into ready scene nodes: the fields become component values and
 * the builder is returned for the caller to attach to its own root.
 */
#include "tools/content/generator/SceneNodes.h"

#include "engine/render/Light.h"
#include "tools/content/generator/JsonNumbers.h"

namespace nf::content {

NodeBuilder SceneNodes::MainCamera(const CameraView& view) {
    NodeBuilder camera("Main Camera");
    // The far plane is fixed at 60 units, so anything placed farther from the camera is clipped.
    camera.Tag("MainCamera")
        .Position(view.position)
        .Rotation(view.rotation)
        .Component("Camera", {{"fieldOfView", view.fieldOfView},
                              {"nearClipPlane", view.nearClipPlane},
                              {"farClipPlane", 60},
                              {"backgroundColor", JsonNumbers::Rgba(view.background)}})
        .Component("CameraScript")
        .Component("CameraFit");
    return camera;
}

NodeBuilder SceneNodes::DirectionalLight(const Sun& sun) {
    NodeBuilder light("Directional Light");
    // No position is set: a directional light shines along its rotation.
    light.Rotation(sun.rotation)
        .Component("Light", {{"type", NodeBuilder::Enum(LightType::Directional)},
                             {"color", JsonNumbers::Rgba(sun.colour)},
                             {"intensity", sun.intensity},
                             {"ambient", JsonNumbers::Rgba(sun.ambient)}});
    return light;
}

}  // namespace nf::content
