#pragma once
// engine/render: cameras, lights, meshes, materials, textures, renderers and particle systems, and the
// per-world list of what is drawn; the drawing itself is a backend's. Uses engine/core and engine/tween.
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ComponentList.h"

namespace nf {

class Camera;
class Light;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;

// What a renderer draws, kept up to date by the components themselves: each list holds the enabled
// components on active objects, in the order they were enabled. A frame of a renderer:
//   for each camera of Camera::allCameras(world) (increasing depth; targetTexture null = the screen):
//     clear by clearFlags/backgroundColor; view = viewMatrix(), projection = projectionMatrix();
//     light from `lights` (the first directional one, colour × intensity, direction = its forward);
//     draw `meshRenderers` whose layer the camera Sees(): mesh from MeshFilter::sharedMesh() (re-upload
//       when Mesh::version() changes), one submesh per material slot (slot i → sharedMaterials()[min(i,
//       n−1)]), colour/texture/tiling from Renderer::ResolveColor/ResolveMainTexture/ResolveMainTextureST,
//       opaque first, then by Material::renderQueue and distance;
//     draw `lineRenderers` (LineRenderer::WorldPositions(), widths and colours along the line);
//     draw `particleSystems` as camera-facing quads (ParticleSystem::particles(), WorldPosition()).
// Textures re-upload when Texture::version() changes (paint textures change while painting).
// The system also steps particle simulation in FramePhase::Animation.
class RenderScene final : public WorldSystem {
public:
    // The world's render scene, added on first use.
    static RenderScene& Of(World& world);

    void Step(FramePhase phase) override;

    ComponentList<Camera> cameras;
    ComponentList<Light> lights;
    ComponentList<MeshRenderer> meshRenderers;
    ComponentList<LineRenderer> lineRenderers;
    ComponentList<ParticleSystem> particleSystems;

    // Advances every playing particle system by `seconds` (what Step does each frame).
    void SimulateParticles(float seconds);

private:
    std::vector<ParticleSystem*> m_Simulated;  // SimulateParticles' snapshot, kept between frames
};

}  // namespace nf
