#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace nf {

class Texture;

// Base of components that draw with materials. Materials follow the usual shared/instance rule:
// sharedMaterial() is the asset as assigned (changing it changes every renderer that shares it);
// material() gives this renderer its own copy on first use and returns that copy from then on.
// Assigning a material (shared or not) drops the renderer's copy.
//
// Property blocks override material properties without copying materials: one block for the whole
// renderer and optional blocks per material slot; a slot's block wins over the renderer's block.
class Renderer : public Component {
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;  // loads the materials named in the template

    std::shared_ptr<Material> sharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials[0]; }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of slot 0 (null when it has no material).
    std::shared_ptr<Material> material();
    std::shared_ptr<Material> material(int slot);
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // The material drawn in `slot` (submeshes beyond the list use the last one, as drawing does).
    std::shared_ptr<Material> MaterialForSlot(int slot) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot);
    // Copies the renderer's (or a slot's) block into `out` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_Block; }
    void GetPropertyBlock(MaterialPropertyBlock& out, int slot) const;
    bool HasPropertyBlock() const;

    // What a renderer draws in `slot`: the block overrides, else the material's values.
    Color ResolveColor(int slot) const;
    std::shared_ptr<Texture> ResolveMainTexture(int slot) const;
    Vector4 ResolveMainTextureST(int slot) const;  // (scale x, scale y, offset x, offset y)

    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;

    // Box around what it draws, in world space.
    virtual Bounds bounds() const = 0;

private:
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_OwnCopy;  // per slot: the material is this renderer's copy
    std::vector<AssetPath> m_MaterialPaths;
    MaterialPropertyBlock m_Block;
    std::vector<std::pair<int, MaterialPropertyBlock>> m_SlotBlocks;
    const MaterialPropertyBlock* SlotBlock(int slot) const;
};

}  // namespace nf
