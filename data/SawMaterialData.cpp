#include "data/SawMaterialData.h"

#include "engine/core/Resources.h"

namespace nf {

namespace {

// Keeps the path of a loaded material, so that a set written back by the tools names it.
void MaterialField(FieldVisitor& v, const char* name, AssetPath& path, const std::shared_ptr<Material>& material) {
    if (material && !material->resourcePath.empty()) path.path = material->resourcePath;
    v.Field(name, path, "Material");
}

std::shared_ptr<Material> LoadMaterial(const AssetPath& path) {
    if (path.empty()) return nullptr;
    return Resources::Load<Material>(path.path);
}

}  // namespace

void SawMaterialData::Fields(FieldVisitor& v) {
    v.Field("sawColor", sawColor);
    MaterialField(v, "vipMaterial", m_VipMaterialPath, vipMaterial);
    MaterialField(v, "rawMaterial", m_RawMaterialPath, rawMaterial);
    MaterialField(v, "fadeMaterial", m_FadeMaterialPath, fadeMaterial);
}

void SawMaterialData::LoadMaterials() {
    vipMaterial = LoadMaterial(m_VipMaterialPath);
    rawMaterial = LoadMaterial(m_RawMaterialPath);
    fadeMaterial = LoadMaterial(m_FadeMaterialPath);
}

}  // namespace nf
