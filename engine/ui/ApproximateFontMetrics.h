#pragma once
#include "engine/ui/FontMetrics.h"

namespace nf {

// Font-independent widths from character classes (narrow, wide, capitals, others), close to a common
// sans-serif face; line height 1.17 × the font size.
class ApproximateFontMetrics final : public FontMetrics {
public:
    float Width(const std::string& font, int fontSize, std::string_view utf8) const override;
    float LineHeight(const std::string& font, int fontSize) const override;
};

}  // namespace nf
