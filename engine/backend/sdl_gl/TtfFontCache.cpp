#include "engine/backend/sdl_gl/TtfFontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace nf {

namespace {
constexpr int kMaxPixelSize = 512;
// The game's font where the system's DejaVu package installs it. Used when the content has no copy: a
// distribution's package leaves the font to that package, and a content folder of tests has none.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// "" and the default font's path, with or without its extension.
bool NamesDefaultFont(const std::string& font) {
    if (font.empty()) return true;
    const std::string path = Resources::Normalize(font);
    return path == TtfFontCache::kDefaultFont || path + ".ttf" == TtfFontCache::kDefaultFont;
}
}  // namespace

TtfFontCache::TtfFontCache() {
    m_Ready = TTF_Init() == 0;
    if (!m_Ready) Log::Error("Text: SDL_ttf cannot start: {}", TTF_GetError());
}

TtfFontCache::~TtfFontCache() {
    // A fallback font is listed under the missing font's key too: close each font once.
    std::set<TTF_Font*> open;
    for (auto& [key, font] : m_Fonts)
        if (font) open.insert(font);
    for (TTF_Font* font : open) TTF_CloseFont(font);
    if (m_Ready) TTF_Quit();
}

TTF_Font* TtfFontCache::Get(const std::string& font, int pixelSize) {
    if (!m_Ready) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(font, pixelSize);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    TTF_Font* opened = Open(font, pixelSize);
    // The nested call has an empty path, so it cannot recurse further. It also stores the default
    // font under its own key, letting several missing fonts of one size share a handle.
    if (!opened && !font.empty()) opened = Get("", pixelSize);
    return m_Fonts[key] = opened;
}

TTF_Font* TtfFontCache::Open(const std::string& font, int pixelSize) {
    std::string error;
    const std::string path = font.empty() ? kDefaultFont : font;
    auto file = Resources::Resolve(path, {".ttf", ".otf"}, &error);
    if (!file && NamesDefaultFont(font)) file = kSystemFont;
    if (!file) {
        if (m_Reported.insert(font).second) Log::Error("Text: font {}: {}; the default font is used", font, error);
        return nullptr;
    }
    TTF_Font* opened = TTF_OpenFont(file->string().c_str(), pixelSize);
    if (!opened && m_Reported.insert(font).second)
        Log::Error("Text: cannot open font {}: {}", file->string(), TTF_GetError());
    return opened;
}

}  // namespace nf
