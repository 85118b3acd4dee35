#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace nf {

class Texture;

// How a surface is drawn. `shader` names the renderer's program: "Lit" (one directional light plus
// ambient), "Unlit", "Line", "Particle" or "UI". The well-known property names map onto the fields:
// "_Color" → color, "_MainTex" → mainTexture (tiling and offset "_MainTex_ST" = (scale.x, scale.y,
// offset.x, offset.y)). Other names are kept for shaders that want them.
//
// Materials are shared by reference (std::shared_ptr); a copy is a new, independent material.
// JSON material file ("Materials/Wood.json"), every key optional:
//   { "shader": "Lit", "color": [r, g, b, a], "mainTexture": "Textures/Wood.png",
//     "tiling": [x, y], "offset": [x, y], "transparent": false, "grayscale": false,
//     "renderQueue": 2000 (3000 when transparent), "colors": { "_Name": [r, g, b, a] },
//     "floats": { "_Name": 0.5 } }
class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
    // A copy is a new material: it keeps the properties but not the resource path.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;
    // The resource path it was loaded from; empty for materials made or copied in code.
    std::string resourcePath;
    std::string shader = "Lit";
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    bool transparent = false;
    bool grayscale = false;  // drawn desaturated (locked or missing items)
    int renderQueue = kOpaqueQueue;

    void SetColor(const std::string& property, const Color& c);
    Color GetColor(const std::string& property) const;  // white when absent
    void SetTexture(const std::string& property, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { m_Floats[property] = v; }
    float GetFloat(const std::string& property, float fallback = 0) const;
    bool HasProperty(const std::string& property) const;

    // Reads the JSON format above; textures load through Resources. Null with `error` naming the key.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& json, std::string& error);
    // Registers the Resources loader for ".json" materials (Resources::Load<Material>("Materials/Wood")).
    static void RegisterLoader();

private:
    std::map<std::string, Color> m_Colors;
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
    std::map<std::string, float> m_Floats;
};

}  // namespace nf
