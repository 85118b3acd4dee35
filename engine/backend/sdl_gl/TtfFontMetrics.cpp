/*
 * Measures text with SDL_ttf through the shared font cache, and turns to ApproximateFontMetrics
 * when no font opens or measuring fails, so layout still gets a size.
 */
#include "engine/backend/sdl_gl/TtfFontMetrics.h"

#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/backend/sdl_gl/TtfFontCache.h"
#include "engine/ui/ApproximateFontMetrics.h"

namespace nf {

float TtfFontMetrics::Width(const std::string& font, int fontSize, std::string_view utf8) const {
    if (utf8.empty() || fontSize <= 0) return 0;
    TTF_Font* f = m_Fonts->Get(font, fontSize);
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, so it is copied into a string for the C call,
    // which returns 0 on success.
    if (!f || TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0)
        return ApproximateFontMetrics().Width(font, fontSize, utf8);
    return static_cast<float>(w);
}

float TtfFontMetrics::LineHeight(const std::string& font, int fontSize) const {
    if (fontSize <= 0) return 0;
    TTF_Font* f = m_Fonts->Get(font, fontSize);
    if (!f) return ApproximateFontMetrics().LineHeight(font, fontSize);
    return static_cast<float>(TTF_FontLineSkip(f));
}

}  // namespace nf
