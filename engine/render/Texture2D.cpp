/*
 * Reads and writes texels by coordinate and decodes PNG bytes for the Resources loader. The first
 * define puts stb_image's function bodies into this translation unit, which only one in a program
 * may do; the second leaves just the PNG decoder. Pixel writes do not raise the version, so
 * renderers see them after Apply.
 */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/render/Texture2D.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/AssetLoader.h"
#include "engine/core/Resources.h"

namespace nf {

Texture2D::Texture2D(int width, int height, Color fill) : Texture(width, height) { Fill(fill); }

// Callers must rule out an empty texture first, since wrapping divides by the size. In a 4×4
// texture, (-1, 1) gives 1 * 4 + 3 = 7 under Repeat and 4 under Clamp.
std::size_t Texture2D::Index(int x, int y) const {
    auto wrap = [this](int i, int size) {
        if (wrapMode == TextureWrapMode::Clamp) return i < 0 ? 0 : (i >= size ? size - 1 : i);
        int m = i % size;
        return m < 0 ? m + size : m;
    };
    return static_cast<std::size_t>(wrap(y, height())) * width() + wrap(x, width());
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (width() == 0 || height() == 0) return {};
    return pixels()[Index(x, y)];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (width() == 0 || height() == 0) return;
    pixelData()[Index(x, y)] = c;
}

void Texture2D::Fill(const Color& c) { std::fill(pixelData().begin(), pixelData().end(), Color32::From(c)); }

std::shared_ptr<Texture2D> Texture2D::Decode(const unsigned char* bytes, std::size_t size, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA output whatever the file holds, so the copy below can step four
    // bytes per pixel.
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) {
        error = std::string("cannot decode image: ") + stbi_failure_reason();
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(w, h);
    auto& px = tex->pixelData();
    // Image rows run top to bottom; ours start at the bottom.
    for (int y = 0; y < h; ++y) {
        // For h = 3, our row 0 is read from image row 2.
        const stbi_uc* row = data + static_cast<std::size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x)
            px[static_cast<std::size_t>(y) * w + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    stbi_image_free(data);
    tex->MarkChanged();
    return tex;
}

void Texture2D::RegisterLoader() {
    AssetLoader::Register<Texture2D>({".png"}, [](const AssetFile& asset, std::string& error) {
        // On failure the null result goes back with the error Decode has set.
        auto tex = Decode(reinterpret_cast<const unsigned char*>(asset.bytes.data()), asset.bytes.size(), error);
        if (tex) tex->name = asset.path;
        return tex;
    });
}

}  // namespace nf
