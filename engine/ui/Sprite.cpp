/*
 * Builds sprites, which are a rectangle of a texture with a pivot and a border, from a texture or
 * a JSON description. The registered loader picks the route by file extension: JSON goes through
 * FromJson, which fills in defaults and passes them to the checking Create, while an image becomes
 * a sprite covering its whole texture. Failures return null with the reason in `error`, naming the
 * offending member where there is one.
 */
#include "engine/ui/Sprite.h"


#include <nlohmann/json.hpp>

#include "engine/core/AssetLoader.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"

namespace nf {

namespace {

bool ReadNumbers(const nlohmann::json& json, const char* key, float* out, std::size_t count, std::string& error) {
    auto it = json.find(key);
    // A missing key counts as success and leaves `out` untouched, so the caller's initial values
    // act as the defaults. After a failure `out` may be partly overwritten.
    if (it == json.end()) return true;
    if (!it->is_array() || it->size() != count) {
        error = std::string("\"") + key + "\": expected an array of " + std::to_string(count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) {
            error = std::string("\"") + key + "\"[" + std::to_string(i) + "]: expected a number";
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size has to be read before the texture is moved into the sprite. Without a texture the
    // rect keeps its initial value.
    if (texture) s->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       const Vector4& border, std::string& error) {
    if (!texture) {
        error = "no texture";
        return nullptr;
    }
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The rect must have a positive size and lie wholly inside the texture; touching the far edges
    // is allowed.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > whole.width ||
        rect.yMax() > whole.height) {
        error = "\"rect\": outside the " + std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                " texture";
        return nullptr;
    }
    // x and z share the width and y and w the height. Opposite borders may meet but not overlap:
    // for a width of 32, 16 + 16 passes and 20 + 16 fails.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
        border.y + border.w > rect.height) {
        error = "\"border\": larger than the sprite";
        return nullptr;
    }
    // The shorter overload sets the rect to the whole texture, which is then replaced by the
    // checked one.
    auto s = Create(std::move(texture));
    s->rect = rect;
    s->pivot = pivot;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "expected a JSON object";
        return nullptr;
    }
    // Unknown members are errors, so a misspelt "boarder" is reported rather than silently
    // ignored.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "texture" && it.key() != "rect" && it.key() != "pivot" && it.key() != "border") {
            error = "\"" + it.key() + "\": unknown member";
            return nullptr;
        }
    auto tex = json.find("texture");
    if (tex == json.end() || !tex->is_string()) {
        error = "\"texture\": expected a resource path";
        return nullptr;
    }
    std::string texError;
    auto texture = Resources::Load<Texture2D>(tex->get<std::string>(), &texError);
    if (!texture) {
        error = "\"texture\": " + texError;
        return nullptr;
    }
    // The defaults are the whole texture, a centred pivot and no border. They depend on the
    // texture's size, which is why it is loaded before the numbers are read.
    float r[4] = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    float p[2] = {0.5f, 0.5f};
    float b[4] = {0, 0, 0, 0};
    if (!ReadNumbers(json, "rect", r, 4, error) || !ReadNumbers(json, "pivot", p, 2, error) ||
        !ReadNumbers(json, "border", b, 4, error))
        return nullptr;
    return Create(std::move(texture), Rect(r[0], r[1], r[2], r[3]), Vector2(p[0], p[1]), Vector4(b[0], b[1], b[2], b[3]),
                  error);
}

Rect Sprite::uvRect() const {
    // Without a usable texture the full 0..1 range is returned, which also avoids dividing by
    // zero.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(texture->width());
    float h = static_cast<float>(texture->height());
    // A rect at (64, 0) of 32x32 in a 128x64 texture gives (0.5, 0, 0.25, 0.5).
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

void Sprite::RegisterLoader() {
    AssetLoader::Register<Sprite>({".png", ".json"}, [](const AssetFile& asset, std::string& error) {
        std::shared_ptr<Sprite> sprite;
        if (asset.file.extension() == ".json") {
            // When reading the JSON or loading the texture fails, `sprite` stays null and is
            // returned so, with `error` passed along for the reason.
            if (auto json = asset.Json(error)) sprite = FromJson(*json, error);
        } else if (auto texture = Resources::Load<Texture2D>(asset.path, &error)) {
            sprite = Create(std::move(texture));
        }
        // Both names become the path of the loaded asset; for JSON that is the description's path,
        // not the texture's.
        if (sprite) sprite->name = sprite->resourcePath = asset.path;
        return sprite;
    });
}

}  // namespace nf
