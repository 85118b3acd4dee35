#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace nf {

// Holds the mesh its object's MeshRenderer draws and its MeshCollider may use.
// sharedMesh() is the asset; mesh() gives this filter its own copy on first use (later changes to it
// affect only this object).
class MeshFilter final : public Component {
    NF_COMPONENT(MeshFilter)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    std::shared_ptr<Mesh> sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    AssetPath m_MeshPath;
    std::shared_ptr<Mesh> m_Mesh;
    bool m_OwnCopy = false;
};

}  // namespace nf
