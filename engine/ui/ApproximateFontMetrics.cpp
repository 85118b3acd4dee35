/*
 * Adds up an em fraction for each character and multiplies the sum by the font size, ignoring the
 * font name, so all fonts measure alike.
 */
#include "engine/ui/ApproximateFontMetrics.h"

#include <string>

namespace nf {

namespace {

float Advance(unsigned char c) {
    if (c == ' ') return 0.28f;
    // The two lists come before the capital range so that I, M and W get their own widths.
    if (std::string_view("iljtfI!.,:;|'`()[]").find(static_cast<char>(c)) != std::string_view::npos) return 0.32f;
    if (std::string_view("mwMW@%").find(static_cast<char>(c)) != std::string_view::npos) return 0.86f;
    if (c >= 'A' && c <= 'Z') return 0.68f;
    return 0.56f;
}

}  // namespace

float ApproximateFontMetrics::Width(const std::string&, int fontSize, std::string_view utf8) const {
    float em = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte of a multi-byte character
        // At size 100, "Wi" gives (0.86 + 0.32) * 100 = 118.
        em += c < 0x80 ? Advance(c) : 0.6f;
    }
    return em * static_cast<float>(fontSize);
}

float ApproximateFontMetrics::LineHeight(const std::string&, int fontSize) const {
    return 1.17f * static_cast<float>(fontSize);
}

}  // namespace nf
