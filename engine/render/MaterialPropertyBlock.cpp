/*
 * Looks up, clears and merges named property overrides held in four maps, one per value type, so
 * one name can hold a float and a colour at the same time.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace nf {

namespace {
// Returns a copy, or nullopt for an unknown name; unlike operator[], find() adds no entry.
template <class M>
auto Find(const M& map, const std::string& name) -> std::optional<typename M::mapped_type> {
    auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}
template <class M>
void Merge(M& into, const M& from) {
    for (const auto& [k, v] : from) into[k] = v;
}
}  // namespace

std::optional<Color> MaterialPropertyBlock::GetColor(const std::string& name) const { return Find(m_Colors, name); }

// A null result means either no entry or a stored null pointer; HasTexture tells the two apart.
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? nullptr : it->second;
}

std::optional<float> MaterialPropertyBlock::GetFloat(const std::string& name) const { return Find(m_Floats, name); }

std::optional<Vector4> MaterialPropertyBlock::GetVector(const std::string& name) const { return Find(m_Vectors, name); }

void MaterialPropertyBlock::Clear() {
    m_Colors.clear();
    m_Textures.clear();
    m_Floats.clear();
    m_Vectors.clear();
}

void MaterialPropertyBlock::MergeFrom(const MaterialPropertyBlock& o) {
    Merge(m_Colors, o.m_Colors);
    Merge(m_Textures, o.m_Textures);
    Merge(m_Floats, o.m_Floats);
    Merge(m_Vectors, o.m_Vectors);
}

}  // namespace nf
