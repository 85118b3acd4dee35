#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace nf {

// How wide text is, for wrapping, alignment and best fit. The desktop front end installs metrics that
// measure with the real font (the renderer's); headless runs use ApproximateFontMetrics, which is
// deterministic. Sizes are pixels at the given font size; an empty font path is the default font.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Advance width of one line of UTF-8 text.
    virtual float Width(const std::string& font, int fontSize, std::string_view utf8) const = 0;
    // Distance between the tops of two lines at line spacing 1.
    virtual float LineHeight(const std::string& font, int fontSize) const = 0;

    static const FontMetrics& Current();
    // Null puts the approximate metrics back. Main thread only.
    static void Install(std::shared_ptr<const FontMetrics> metrics);
};

}  // namespace nf
