/*
 * Ties a mesh to its asset path and swaps in a private copy when mesh() is first called on a
 * shared one.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"

namespace nf {

NF_REGISTER_COMPONENT(MeshFilter)

void MeshFilter::Fields(FieldVisitor& v) { v.Field("mesh", m_MeshPath, "Mesh"); }

void MeshFilter::OnLoaded() {
    if (m_MeshPath.empty()) return;
    m_Mesh = Resources::Load<Mesh>(m_MeshPath.path);
    m_OwnCopy = false;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // The path must be read before the move below empties `mesh`.
    m_MeshPath.path = mesh ? mesh->resourcePath : "";
    m_Mesh = std::move(mesh);
    m_OwnCopy = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (m_Mesh && !m_OwnCopy) {
        // m_MeshPath still names the asset, so Fields does not record changes made to the copy.
        m_Mesh = std::make_shared<Mesh>(*m_Mesh);
        m_OwnCopy = true;
    }
    return m_Mesh;
}

}  // namespace nf
