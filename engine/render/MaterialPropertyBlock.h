#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace nf {

class Texture;

// Per-renderer overrides of material properties by name ("_Color", "_MainTex", "_MainTex_ST"...),
// applied on top of the shared material without copying it.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& name, const Color& c) { m_Colors[name] = c; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { m_Textures[name] = std::move(t); }
    void SetFloat(const std::string& name, float v) { m_Floats[name] = v; }
    void SetVector(const std::string& name, const Vector4& v) { m_Vectors[name] = v; }

    std::optional<Color> GetColor(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    std::optional<float> GetFloat(const std::string& name) const;
    std::optional<Vector4> GetVector(const std::string& name) const;
    bool HasTexture(const std::string& name) const { return m_Textures.count(name) != 0; }

    bool isEmpty() const { return m_Colors.empty() && m_Textures.empty() && m_Floats.empty() && m_Vectors.empty(); }
    void Clear();
    // Copies every property of `other` over this block's.
    void MergeFrom(const MaterialPropertyBlock& other);

private:
    std::map<std::string, Color> m_Colors;
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Vector4> m_Vectors;
};

}  // namespace nf
