/*
 * Draws the outline of a plane's cut through its object's mesh. Start builds the clip mesh and
 * gives its output mesh to a child object; Update then refills that same output mesh from the
 * plane's current place, so the child's filter need not be set again.
 */
#include "gameplay/clipping/WireFrameClipRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace nf::WireframeMesh {

NF_REGISTER_COMPONENT(WireFrameClipRenderer)

void WireFrameClipRenderer::Fields(FieldVisitor& v) {
    v.Field("planeTrans", planeTrans);
    v.Field("lineMaterial", lineMaterial, "Material");
}

void WireFrameClipRenderer::Start() {
    const auto* filter = GetComponent<MeshFilter>();
    // The triangles are copied here once, so later changes to the source mesh do not reach the
    // outline.
    cMesh = std::make_unique<WireframeClipMesh>(gameObject(), filter ? filter->sharedMesh() : nullptr);
    GameObject* child = world().CreateGameObject("wireframe", &transform());
    // The outline's vertices are in this object's local space, so the child needs an identity
    // local transform to line up with it.
    child->transform().SetLocalPosition(Vector3(0, 0, 0));
    child->transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    child->transform().SetLocalScale(Vector3(1, 1, 1));
    child->AddComponent<MeshFilter>()->SetSharedMesh(cMesh->Mesh());
    auto* lines = child->AddComponent<MeshRenderer>();
    // With no material named, or when loading gives none, the object's own materials are used.
    if (const std::shared_ptr<Material> line = lineMaterial.empty() ? nullptr : Resources::Load<Material>(lineMaterial.path))
        lines->SetSharedMaterial(line);
    else if (const auto* own = GetComponent<MeshRenderer>())
        lines->SetSharedMaterials(own->sharedMaterials());
    lines->castShadows = false;
    lines->receiveShadows = false;
}

void WireFrameClipRenderer::Update() {
    if (!cMesh || !planeTrans) return;
    plane = Plane::FromNormalAndPoint(planeTrans->forward(), planeTrans->position());
    // `true` asks for the cut line alone, without the sides of the triangles.
    cMesh->ClipWorld(plane, true);
}

}  // namespace nf::WireframeMesh
