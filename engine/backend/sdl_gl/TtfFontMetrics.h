#pragma once
#include <memory>

#include "engine/ui/FontMetrics.h"

namespace nf {

class TtfFontCache;

// Text widths measured with the fonts the desktop renderer draws with, so UI layout matches the picture.
class TtfFontMetrics final : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<TtfFontCache> fonts) : m_Fonts(std::move(fonts)) {}
    float Width(const std::string& font, int fontSize, std::string_view utf8) const override;
    float LineHeight(const std::string& font, int fontSize) const override;

private:
    std::shared_ptr<TtfFontCache> m_Fonts;
};

}  // namespace nf
