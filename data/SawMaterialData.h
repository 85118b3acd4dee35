#pragma once
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace nf {

// One saw material set (wood, metal, gold), authored in the reference manager's list in the order of
// SawMaterialType. Templates name the materials by resource path:
//   { "sawColor": [r, g, b, a], "vipMaterial": "Materials/Saw/WoodFinished",
//     "rawMaterial": "Materials/Saw/WoodRaw", "fadeMaterial": "Materials/Saw/WoodFade" }
struct SawMaterialData {
    Color sawColor = Color::White();                // the laser's paint decal in a level
    std::shared_ptr<Material> vipMaterial;          // finished look of a collection model's parts
    std::shared_ptr<Material> rawMaterial;          // the board, the cut object and raw model parts
    std::shared_ptr<Material> fadeMaterial;         // the model during spray painting

    void Fields(FieldVisitor& v);
    // Loads the materials the paths name (a path that cannot be loaded is logged and left empty).
    void LoadMaterials();

private:
    AssetPath m_VipMaterialPath;
    AssetPath m_RawMaterialPath;
    AssetPath m_FadeMaterialPath;
};

}  // namespace nf
