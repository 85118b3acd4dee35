/*
 * Stores how a surface is drawn and builds materials from JSON. Colour and texture access by name
 * sends "_Color" and "_MainTex" to the public fields and other names to a map per type, so each
 * value has one home. FromJson fills a new material key by key and gives it up at the first bad
 * key, so callers get a complete material or null. The registered loader wraps FromJson and adds
 * the resource path and a fallback name.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/AssetLoader.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"

namespace nf {

namespace {
using json = nlohmann::json;

// The array must have exactly `count` numbers, and `out` must have room for them. A failure part
// way leaves the earlier elements written, so use `out` only after true.
bool ReadNumbers(const json& v, std::size_t count, float* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Three numbers mean opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1). On failure `c` keeps its value.
bool ReadColor(const json& v, Color& c) {
    float f[4];
    if (ReadNumbers(v, 4, f)) {
        c = Color(f[0], f[1], f[2], f[3]);
        return true;
    }
    if (ReadNumbers(v, 3, f)) {
        c = Color(f[0], f[1], f[2], 1);
        return true;
    }
    return false;
}
}  // namespace

// Textures are shared pointers, so the copy uses the same texture objects while its maps and
// fields are its own. A new field must be added to this list too, or copies silently get its
// default.
Material::Material(const Material& o)
    : name(o.name),
      shader(o.shader),
      color(o.color),
      mainTexture(o.mainTexture),
      mainTextureScale(o.mainTextureScale),
      mainTextureOffset(o.mainTextureOffset),
      transparent(o.transparent),
      grayscale(o.grayscale),
      renderQueue(o.renderQueue),
      m_Colors(o.m_Colors),
      m_Textures(o.m_Textures),
      m_Floats(o.m_Floats) {}

void Material::SetColor(const std::string& property, const Color& c) {
    // GetColor reads the field for this name, so a value put in the map would never be seen.
    if (property == "_Color")
        color = c;
    else
        m_Colors[property] = c;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    auto it = m_Colors.find(property);
    return it == m_Colors.end() ? Color::White() : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> t) {
    if (property == "_MainTex")
        mainTexture = std::move(t);
    else
        m_Textures[property] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") return mainTexture;
    auto it = m_Textures.find(property);
    // Null means either an absent name or one stored with a null texture; HasProperty tells them
    // apart.
    return it == m_Textures.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = m_Floats.find(property);
    return it == m_Floats.end() ? fallback : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    // The two built-in names count even when mainTexture is null.
    return property == "_Color" || property == "_MainTex" || m_Colors.count(property) || m_Textures.count(property) ||
           m_Floats.count(property);
}

std::shared_ptr<Material> Material::FromJson(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "expected a JSON object";
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    // Records an explicit queue so that the default can be chosen after the loop, once
    // `transparent` is known too.
    bool queueGiven = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        auto fail = [&](const std::string& what) {
            error = key + ": " + what;
            return nullptr;
        };
        if (key == "shader") {
            if (!v.is_string()) return fail("expected a string");
            m->shader = v.get<std::string>();
        } else if (key == "color") {
            if (!ReadColor(v, m->color)) return fail("expected [r, g, b] or [r, g, b, a]");
        } else if (key == "mainTexture") {
            if (!v.is_string()) return fail("expected a texture path");
            std::string texError;
            // The loader's message goes into its own string so that fail can put the key in front
            // of it.
            m->mainTexture = Resources::Load<Texture2D>(v.get<std::string>(), &texError);
            if (!m->mainTexture) return fail(texError);
        } else if (key == "tiling" || key == "offset") {
            float f[2];
            if (!ReadNumbers(v, 2, f)) return fail("expected [x, y]");
            (key == "tiling" ? m->mainTextureScale : m->mainTextureOffset) = Vector2(f[0], f[1]);
        } else if (key == "transparent" || key == "grayscale") {
            if (!v.is_boolean()) return fail("expected true or false");
            (key == "transparent" ? m->transparent : m->grayscale) = v.get<bool>();
        } else if (key == "renderQueue") {
            // A number written as 2500.0 is a float to the JSON library and is refused.
            if (!v.is_number_integer()) return fail("expected an integer");
            m->renderQueue = v.get<int>();
            queueGiven = true;
        } else if (key == "colors" || key == "floats") {
            if (!v.is_object()) return fail("expected an object");
            for (auto p = v.begin(); p != v.end(); ++p) {
                if (key == "colors") {
                    Color c;
                    if (!ReadColor(p.value(), c)) return fail(p.key() + ": expected [r, g, b, a]");
                    // SetColor routes "_Color" to the color field. The library visits keys in
                    // sorted order, so such an entry replaces the value from "color".
                    m->SetColor(p.key(), c);
                } else {
                    if (!p.value().is_number()) return fail(p.key() + ": expected a number");
                    m->SetFloat(p.key(), p.value().get<float>());
                }
            }
        } else if (key == "name") {
            if (!v.is_string()) return fail("expected a string");
            m->name = v.get<std::string>();
        } else {
            // A misspelt key fails the load instead of being silently ignored.
            return fail("unknown key");
        }
    }
    // A transparent material without a queue gets 3000, while one that asks for 2500 keeps it.
    if (!queueGiven && m->transparent) m->renderQueue = kTransparentQueue;
    return m;
}

void Material::RegisterLoader() {
    AssetLoader::Register<Material>({".json"}, [](const AssetFile& asset, std::string& error) {
        std::shared_ptr<Material> m;
        if (auto j = asset.Json(error)) m = FromJson(*j, error);
        // Null here covers both a file that gave no JSON and JSON that FromJson refused.
        if (!m) return m;
        m->resourcePath = asset.path;
        if (m->name.empty()) m->name = asset.path;
        return m;
    });
}

}  // namespace nf
