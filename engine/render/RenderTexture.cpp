/*
 * Builds textures that are drawn into, copies pixels in and out of them, and recycles short-lived
 * ones through one static pool. GetTemporary takes a texture out of the pool and ReleaseTemporary
 * puts it back, so a pooled texture is not handed out again until it has been returned.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/render/Texture2D.h"

namespace nf {

namespace {
// Released temporaries kept for reuse; bounded so a burst of sizes cannot grow it without limit.
constexpr std::size_t kMaxPooled = 16;
std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::RenderTexture(int width, int height, WithoutPixels) : Texture(width, height, WithoutPixels{}) {}

// Uses new because make_shared cannot reach the private constructor.
std::shared_ptr<RenderTexture> RenderTexture::CameraTarget(int width, int height) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, WithoutPixels{}));
}

std::shared_ptr<Texture2D> RenderTexture::ReadBack() const {
    auto copy = std::make_shared<Texture2D>(width(), height());
    if (!pixels().empty()) copy->pixelData() = pixels();  // a camera target reads back blank
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    copy->MarkChanged();
    return copy;
}

void RenderTexture::CopyFrom(const Texture& source) {
    if (source.width() != width() || source.height() != height()) Reallocate(source.width(), source.height());
    pixelData() = source.pixels();
    MarkChanged();
}

// Only an exact size match is reused. A reused texture still holds its last user's pixels and
// sampling modes, while a new one starts transparent black.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& pool = Pool();
    auto it = std::find_if(pool.begin(), pool.end(),
                           [&](const auto& t) { return t->width() == width && t->height() == height; });
    if (it == pool.end()) return std::make_shared<RenderTexture>(width, height);
    auto t = std::move(*it);
    pool.erase(it);
    return t;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    auto& pool = Pool();
    // A second release must not add the same texture twice, or two later callers would share it.
    if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return;
    // With 16 already held, the one released longest ago makes room.
    if (pool.size() >= kMaxPooled) pool.erase(pool.begin());
    pool.push_back(std::move(texture));
}

std::size_t RenderTexture::pooledCount() { return Pool().size(); }

void RenderTexture::ClearPool() { Pool().clear(); }

}  // namespace nf
