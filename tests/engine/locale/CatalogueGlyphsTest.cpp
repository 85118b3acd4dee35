/*
 * Checks that the game's default font can draw the text of the shipped catalogues. It loads the
 * font and the catalogues from the content folder, gathers the distinct code points of each
 * language and looks up each one in the font through stb_truetype.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/locale/Localization.h"

namespace nf {
namespace {

constexpr const char* kDefaultFont = "Fonts/DejaVuSans-Bold.ttf";

// Binary mode keeps the font's bytes unchanged; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code points of UTF-8 text (an invalid byte counts as U+FFFD, which then fails the check).
std::set<char32_t> CodePoints(const std::string& text) {
    std::set<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two bytes. A
        // stray continuation byte such as 0xA9 fits no pattern and gives 0.
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.insert(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits. For C3 A9 it is 0x7F >> 2 = 0x1F, which leaves 3; the
        // loop then makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.insert(c);
        i += length;
    }
    return out;
}

// Every character of every catalogue (the texts and the language names) has a glyph in the game's font.
TEST(CatalogueGlyphs, TheDefaultFontDrawsEveryCharacterOfEveryLanguage) {
    // The content root and the loaded languages are process-wide, so they are reset before and
    // after, and the root must be set before Load.
    ResetProcessState();
    Resources::SetRoot(NF_CONTENT_DIR);
    ASSERT_EQ(Localization::Load(), std::nullopt);
    const std::string font = ReadFile(std::filesystem::path(NF_CONTENT_DIR) / kDefaultFont);
    stbtt_fontinfo info;
    const auto* data = reinterpret_cast<const unsigned char*>(font.data());
    // The font info keeps a pointer into these bytes, so font has to outlive every lookup.
    ASSERT_TRUE(stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) << kDefaultFont;
    // Without this count, a short or empty language list would let the loop pass having checked
    // little or nothing.
    ASSERT_EQ(Localization::Languages().size(), 10u);
    for (const std::string& language : Localization::Languages()) {
        const TextCatalogue* catalogue = Localization::Catalogue(language);
        ASSERT_NE(catalogue, nullptr) << language;
        std::set<char32_t> used = CodePoints(catalogue->name());
        for (const auto& [id, entry] : catalogue->entries())
            for (const std::string& form : TextCatalogue::Forms(entry)) used.merge(CodePoints(form));
        for (char32_t c : used) {
            // A line break steers the layout and is not drawn, so it needs no glyph.
            if (c == '\n') continue;
            // Index 0 is what stb_truetype returns for a character the font does not have.
            EXPECT_NE(stbtt_FindGlyphIndex(&info, static_cast<int>(c)), 0)
                << language << ": U+" << std::hex << std::uppercase << static_cast<uint32_t>(c) << " has no glyph";
        }
    }
    ResetProcessState();
}

}  // namespace
}  // namespace nf
