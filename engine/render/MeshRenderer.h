#pragma once
#include "engine/render/Renderer.h"

namespace nf {

class MeshFilter;

// Draws its object's MeshFilter mesh, submesh i with material slot i.
class MeshRenderer final : public Renderer {
    NF_COMPONENT(MeshRenderer)
public:
    void OnEnable() override;
    void OnDisable() override;
    MeshFilter* meshFilter() const;
    Bounds bounds() const override;
};

}  // namespace nf
