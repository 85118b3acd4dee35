#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace nf {

// A texture whose pixels game code reads and writes; changes reach the GPU at Apply().
// Loaded from PNG through Resources::Load<Texture2D>("Textures/wood.png").
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, Color fill = Color::Clear());
    Texture2D(const Texture2D&) = default;

    // Out-of-range coordinates wrap or clamp by wrapMode.
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    void Fill(const Color& c);
    // Makes the changes since the last Apply visible to renderers.
    void Apply() { MarkChanged(); }
    void Resize(int width, int height) { Reallocate(width, height); }

    // Decodes PNG (or any stb_image format) bytes; null with `error` set when they cannot be read.
    static std::shared_ptr<Texture2D> Decode(const unsigned char* bytes, std::size_t size, std::string& error);
    // Registers the Resources loader for ".png".
    static void RegisterLoader();

private:
    std::size_t Index(int x, int y) const;
};

}  // namespace nf
