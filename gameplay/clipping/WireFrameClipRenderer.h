#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/clipping/WireframeClipMesh.h"

namespace nf::WireframeMesh {

// Shows, every frame, the outline where a moving plane cuts its object's mesh: the plane passes
// through `planeTrans` facing its forward axis; the outline is drawn by a child "wireframe" with the
// object's own materials, or with `lineMaterial` when one is named (a line that stands out on the object).
class WireFrameClipRenderer final : public Behaviour {
    NF_COMPONENT(WireFrameClipRenderer)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    Ref<Transform> planeTrans;
    AssetPath lineMaterial;
    Plane plane;
    std::unique_ptr<WireframeClipMesh> cMesh;
};

}  // namespace nf::WireframeMesh
