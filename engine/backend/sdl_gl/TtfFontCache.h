#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace nf {

// SDL_ttf fonts by resource path and pixel size, opened on first use. A font that cannot be opened is
// replaced by the default font (one error logged per path).
class TtfFontCache {
public:
    // The game's font, "Fonts/DejaVuSans-Bold.ttf" under the content root, else the system's copy.
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans-Bold.ttf";

    TtfFontCache();
    ~TtfFontCache();
    TtfFontCache(const TtfFontCache&) = delete;
    TtfFontCache& operator=(const TtfFontCache&) = delete;

    // `font` is a resource path ("" = the default font). Null only when no font at all can be opened.
    TTF_Font* Get(const std::string& font, int pixelSize);

private:
    TTF_Font* Open(const std::string& font, int pixelSize);
    std::map<std::pair<std::string, int>, TTF_Font*> m_Fonts;
    std::set<std::string> m_Reported;
    bool m_Ready = false;
};

}  // namespace nf
