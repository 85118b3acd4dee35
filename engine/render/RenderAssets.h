#pragma once

namespace nf {

// The Resources loaders of the render model: textures (".png"), meshes and materials (".json").
// Registered at start-up; calling again does nothing.
class RenderAssets {
public:
    static void RegisterLoaders();
};

}  // namespace nf
