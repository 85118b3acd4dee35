#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace nf {

class Texture2D;

// A rectangle of a texture drawn by images. `rect` and `border` are texture pixels (origin at the
// bottom-left); one texture pixel is one canvas unit at native size.
//
// Loaded through Resources::Load<Sprite>(path):
//   "UI/Gem.png"     the whole texture, pivot in the middle, no border;
//   "UI/Panel.json"  { "texture": "UI/Atlas.png", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                      "border": [left, bottom, right, top] }  (all but "texture" optional; rect
//                      defaults to the whole texture; border is what a sliced image keeps unscaled).
class Sprite {
public:
    std::string name;
    // The resource path it was loaded from; empty for sprites made in code.
    std::string resourcePath;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top

    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name = {});
    // `rect` within the texture; null with `error` set when it does not fit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                          const Vector4& border, std::string& error);
    // The JSON description above; textures load through Resources. Null with `error` naming the key.
    static std::shared_ptr<Sprite> FromJson(const nlohmann::json& json, std::string& error);

    // Texture coordinates of `rect` (0..1).
    Rect uvRect() const;
    bool hasBorder() const { return border != Vector4(0); }

    // Registers the Resources loader for sprites (".png", ".json"); idempotent, done at start-up.
    static void RegisterLoader();
};

}  // namespace nf
