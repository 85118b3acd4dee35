/*
 * Adds the renderer to its world's RenderScene while enabled and reports world bounds from the
 * MeshFilter's current mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderScene.h"

namespace nf {

NF_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::OnEnable() { RenderScene::Of(world()).meshRenderers.Add(this); }

void MeshRenderer::OnDisable() {
    // Does nothing when the world has no RenderScene.
    if (auto* scene = world().GetSystem<RenderScene>()) scene->meshRenderers.Remove(this);
}

MeshFilter* MeshRenderer::meshFilter() const { return GetComponent<MeshFilter>(); }

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = meshFilter();
    // Without a mesh the bounds shrink to a zero-size box at the object's position.
    if (!f || !f->sharedMesh()) return Bounds(transform().position(), Vector3(0));
    return f->sharedMesh()->bounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace nf
