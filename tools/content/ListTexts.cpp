// nf-texts LANGUAGE [--content DIR]: what is left to do for one language: the texts its catalogue
// lacks, those it has word for word as in English, and the labels its texts overflow (clipped even at
// the smallest size the label may shrink to) or shrink in, on 9:16 and 3:4 screens, measured with the
// game's font. Exit code 1 when a text is missing or too long.
#include <cctype>
#include <iostream>
#include <memory>

#include "data/ContentTables.h"
#include "engine/backend/sdl_gl/TtfFontCache.h"
#include "engine/backend/sdl_gl/TtfFontMetrics.h"
#include "engine/core/CommandLine.h"
#include "engine/host/EngineHost.h"
#include "engine/locale/Localization.h"
#include "engine/ui/FontMetrics.h"
#include "tools/content/validator/TextFit.h"

namespace {

// Tells whether a text has anything to translate, so that a text of digits and signs such as
// "12:30" is not listed as left in English. Every byte from 0x80 up counts as a letter, which
// covers UTF-8 characters outside ASCII; the unsigned char keeps such bytes in the range
// std::isalpha accepts.
bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// Writes each newline as the two characters \n, so that a text of several lines still takes one
// line of the report.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> content;
    std::string language;
    nf::CommandLine line("nf-texts", "Lists the untranslated and the too long texts of one language.");
    line.AddContentOption(content);
    line.app().add_option("LANGUAGE", language, "the catalogue's code (de, pt-BR, ...)")->required();
    if (const auto exit = nf::CommandLine::Finish(line.Parse(argc, argv))) return *exit;

    nf::EngineHostSettings settings;
    settings.contentDir = content.value_or(NF_CONTENT_DIR);
    settings.seed = 1;
    // The content folder is handed over here; the two loads below take no path.
    nf::EngineHost host(std::move(settings));
    if (const std::optional<std::string> error = nf::ContentTables::LoadAll()) {
        std::cerr << "nf-texts: " << *error << "\n";
        return 1;
    }
    if (const std::optional<std::string> error = nf::Localization::Load()) {
        std::cerr << "nf-texts: " << *error << "\n";
        return 1;
    }
    const nf::TextCatalogue* source = nf::Localization::Catalogue(nf::Localization::SourceLanguage());
    const nf::TextCatalogue* catalogue = nf::Localization::Catalogue(language);
    if (!catalogue) {
        std::cerr << "nf-texts: no catalogue for \"" << language << "\"\n";
        return 1;
    }
    auto fonts = std::make_shared<nf::TtfFontCache>();
    // Measure works with the installed font metrics, so this has to come before it.
    nf::FontMetrics::Install(std::make_shared<nf::TtfFontMetrics>(fonts));

    int missing = 0, same = 0, tooLong = 0, shrunk = 0;
    // The walk goes over the source language's entries, so a text found only in the translation is
    // not reported.
    for (const auto& [id, entry] : source->entries()) {
        const nf::TextCatalogue::Entry* translated = catalogue->Find(id);
        // The pointer comparison below skips the same-as-English check when LANGUAGE is the source
        // language itself. Since all forms are compared, one differing plural form is enough to
        // count as translated.
        if (!translated) {
            std::cout << "untranslated  " << id << "  \"" << OneLine(entry.forms.at("other")) << "\"\n";
            ++missing;
        } else if (catalogue != source && translated->forms == entry.forms && HasLetters(entry.forms.at("other"))) {
            std::cout << "as English    " << id << "  \"" << OneLine(entry.forms.at("other")) << "\"\n";
            ++same;
        }
    }
    for (const nf::content::TextFit::Finding& f : nf::content::TextFit::Measure(host, language)) {
        std::cout << (f.fits ? "shrinks       " : "too long      ") << f.screen << "  " << f.label.templatePath << ":"
                  << f.label.objectPath << "  " << f.label.id << "  " << f.fontSize << " -> " << f.shownSize << "  \""
                  << OneLine(f.text) << "\"\n";
        // A finding is counted once, by whether the text fits after shrinking.
        ++(f.fits ? shrunk : tooLong);
    }
    nf::FontMetrics::Install(nullptr);
    std::cout << language << ": " << missing << " untranslated, " << same << " as in English, " << tooLong
              << " too long, " << shrunk << " shrunk to fit\n";
    // Texts equal to the English and shrunk labels are only reported; they leave the exit code at
    // 0.
    return missing == 0 && tooLong == 0 ? 0 : 1;
}
