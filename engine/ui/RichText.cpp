/*
 * Splits a string into coloured runs in one left-to-right pass. Parse keeps a stack of colours
 * whose top applies to the characters gathered in `pending`; a recognised opening or closing tag
 * first flushes that text through Append, then pushes or pops. ParseColor decides whether an
 * opening tag is recognised, and StripTags reuses Parse so that both agree on what counts as a
 * tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace nf {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},  {"yellow", 0xffff00},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

float Channel(uint32_t rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.0f; }

// Text in the same colour as the last run is joined to it, so "a<color=red></color>b" gives the
// single run "ab". `pending` is empty afterwards, ready for the next stretch.
void Append(std::vector<TextRun>& runs, std::string& pending, const Color& color) {
    if (pending.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += pending;
    else
        runs.push_back({pending, color});
    pending.clear();
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    // Quotes are stripped only as a matching pair; the size check keeps a lone quote from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        float channels[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]);
            int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            // The pair "80" gives 8 * 16 + 0 = 128, so about 0.502. With six digits channels[3] is
            // not written and stays opaque.
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, rgb] : kNamedColors)
        if (name == lower) {
            out = Color(Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), 1);
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    // The base colour is never popped, because a closing tag needs more than one entry; back() is
    // therefore valid throughout.
    std::vector<Color> stack{baseColor};
    std::string pending;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (text.substr(i, kOpen.size()) == kOpen) {
                std::size_t end = text.find('>', i + kOpen.size());
                Color tag;
                if (end != std::string_view::npos &&
                    ParseColor(text.substr(i + kOpen.size(), end - i - kOpen.size()), tag)) {
                    Append(runs, pending, stack.back());
                    // Only the base alpha is multiplied in, not the enclosing tag's: with base
                    // 0.5, an alpha of 0.5 gives 0.25 at any depth.
                    stack.push_back(Color(tag.r, tag.g, tag.b, tag.a * baseColor.a));
                    i = end + 1;
                    continue;
                }
            } else if (text.substr(i, kClose.size()) == kClose && stack.size() > 1) {
                Append(runs, pending, stack.back());
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        // A rejected tag also ends up here and gives up just its '<', so a valid tag that starts
        // further inside it is still found.
        pending += text[i++];
    }
    Append(runs, pending, stack.back());
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text, Color::White())) out += run.text;
    return out;
}

}  // namespace nf
