/*
 * Holds a renderer's material slots and property overrides and works out what each slot is drawn
 * with. m_Materials and m_OwnCopy run in parallel, so whatever changes the length of one must
 * change the other. Templates see only m_MaterialPaths, which Fields exposes and OnLoaded turns
 * into materials. The Resolve methods ask the slot's block, then the renderer's block, then the
 * material, and end with a fixed default.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Resources.h"

namespace nf {

void Renderer::Fields(FieldVisitor& v) {
    // Written from the materials' resource paths, so templates saved by tools name what is shown.
    if (!m_Materials.empty()) {
        m_MaterialPaths.clear();
        // A null material keeps its place as an empty path, so later slots do not shift; OnLoaded
        // turns it back into null.
        for (const auto& m : m_Materials) m_MaterialPaths.push_back(AssetPath{m ? m->resourcePath : ""});
    }
    std::size_t size = m_MaterialPaths.size();
    v.List("materials", size, [&](std::size_t n) { m_MaterialPaths.resize(n); },
           [&](FieldVisitor& e, std::size_t i) { e.Field("", m_MaterialPaths[i], "Material"); });
    v.Field("castShadows", castShadows);
    v.Field("receiveShadows", receiveShadows);
    v.Field("sortingOrder", sortingOrder);
}

void Renderer::OnLoaded() {
    std::vector<std::shared_ptr<Material>> loaded;
    for (const AssetPath& p : m_MaterialPaths) loaded.push_back(p.empty() ? nullptr : Resources::Load<Material>(p.path));
    SetSharedMaterials(std::move(loaded));
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(m));
        m_OwnCopy.push_back(false);
        return;
    }
    // Only slot 0 changes; other slots keep their materials and any private copies.
    m_Materials[0] = std::move(m);
    m_OwnCopy[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_OwnCopy.assign(m_Materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() { return material(0); }

// The copy replaces the shared material in the slot, so sharedMaterial() and sharedMaterials()
// return the copy afterwards too. Two slots sharing one material get separate copies.
std::shared_ptr<Material> Renderer::material(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_Materials.size() || !m_Materials[slot]) return nullptr;
    if (!m_OwnCopy[slot]) {
        auto copy = std::make_shared<Material>(*m_Materials[slot]);
        copy->name += " (Instance)";
        m_Materials[slot] = std::move(copy);
        m_OwnCopy[slot] = true;
    }
    return m_Materials[slot];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    for (int i = 0; i < static_cast<int>(m_Materials.size()); ++i) out.push_back(material(i));
    return out;
}

std::shared_ptr<Material> Renderer::MaterialForSlot(int slot) const {
    if (m_Materials.empty()) return nullptr;
    // The max comes before the cast because a negative slot would become a huge index and pick the
    // last material. With two materials, slot 5 gives index 1 and slot -1 gives index 0.
    return m_Materials[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(slot, 0)), 0, m_Materials.size() - 1)];
}

// Keeps at most one block per slot number. An empty block is stored rather than removed, which is
// why HasPropertyBlock tests the contents of each.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    for (auto& [s, b] : m_SlotBlocks)
        if (s == slot) {
            b = block;
            return;
        }
    m_SlotBlocks.emplace_back(slot, block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int slot) const {
    const MaterialPropertyBlock* b = SlotBlock(slot);
    out = b ? *b : MaterialPropertyBlock();
}

bool Renderer::HasPropertyBlock() const {
    if (!m_Block.isEmpty()) return true;
    return std::any_of(m_SlotBlocks.begin(), m_SlotBlocks.end(), [](const auto& p) { return !p.second.isEmpty(); });
}

// Matches the slot number exactly, unlike MaterialForSlot: with two materials, slot 5 draws with
// material 1 but ignores a block set for slot 1. The pointer goes stale when adding a block makes
// m_SlotBlocks grow.
const MaterialPropertyBlock* Renderer::SlotBlock(int slot) const {
    for (const auto& [s, b] : m_SlotBlocks)
        if (s == slot) return &b;
    return nullptr;
}

// Overrides are merged per property: a slot block without "_Color" does not hide the colour in the
// renderer's block.
Color Renderer::ResolveColor(int slot) const {
    if (const auto* b = SlotBlock(slot))
        if (auto c = b->GetColor("_Color")) return *c;
    if (auto c = m_Block.GetColor("_Color")) return *c;
    auto m = MaterialForSlot(slot);
    return m ? m->color : Color::White();
}

std::shared_ptr<Texture> Renderer::ResolveMainTexture(int slot) const {
    if (const auto* b = SlotBlock(slot))
        if (b->HasTexture("_MainTex")) return b->GetTexture("_MainTex");
    if (m_Block.HasTexture("_MainTex")) return m_Block.GetTexture("_MainTex");
    auto m = MaterialForSlot(slot);
    return m ? m->mainTexture : nullptr;
}

Vector4 Renderer::ResolveMainTextureST(int slot) const {
    if (const auto* b = SlotBlock(slot))
        if (auto st = b->GetVector("_MainTex_ST")) return *st;
    if (auto st = m_Block.GetVector("_MainTex_ST")) return *st;
    auto m = MaterialForSlot(slot);
    // Without a material, the texture is unscaled and not offset.
    if (!m) return {1, 1, 0, 0};
    return {m->mainTextureScale.x, m->mainTextureScale.y, m->mainTextureOffset.x, m->mainTextureOffset.y};
}

}  // namespace nf
