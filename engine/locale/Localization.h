#pragma once
// engine/locale: text catalogues by stable id (TextCatalogue), plural rules and the language shown
// (Localization). Knows no game texts; the game's catalogues are content. Uses engine/core.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/LocalText.h"
#include "engine/locale/TextCatalogue.h"

namespace nf {

// The language the player sees and the catalogues of every language the content offers, process-wide.
// The content lists its languages in "<folder>/Languages.json" ({"source": "en", "languages": ["en",
// …]}) and has a catalogue "<folder>/<code>.json" for each; the source language's catalogue is complete
// by definition and stands in for a text another language lacks.
//
// The language shown is the one chosen (Choose), else the best match of the system's preferred languages
// (SetSystemLanguages: the desktop's locales, the browser's languages), else the source language. Any
// change of the shown language counts up version(), which texts on screen watch to redraw.
class Localization {
public:
    static constexpr const char* kFolder = "Texts";

    // Loads the catalogues from the content (Resources); nullopt on success, else what failed (file and
    // JSON path). Until a load succeeds, texts resolve to their ids. Texts loads on first use.
    static std::optional<std::string> Load(const std::string& folder = kFolder);
    static bool Loaded();

    // The languages offered, the source language first.
    static const std::vector<std::string>& Languages();
    static const std::string& SourceLanguage();
    static const TextCatalogue* Catalogue(std::string_view language);

    // The language shown now.
    static const std::string& Current();
    // The language the player chose ("" while the system's is followed).
    static const std::string& Chosen();
    // Chooses a language ("" to follow the system again). A language not offered is ignored (false).
    static bool Choose(const std::string& language);
    // The system's preferred languages, most preferred first, as language tags ("de-AT", "pt_BR", "ru").
    static void SetSystemLanguages(std::vector<std::string> tags);
    // A language list as one string, as a browser's front end or an HTTP header gives it
    // ("de-DE, de;q=0.9,en"): the tags in order, weights and blanks dropped.
    static std::vector<std::string> ParseLanguageList(std::string_view list);
    static const std::vector<std::string>& SystemLanguages();

    // The text of `id` in the current language (the source language's where the current one has none,
    // the id itself where neither has it), with "{N}" replaced by args[N].
    static std::string Text(std::string_view id, const std::vector<std::string>& args = {});
    static std::string Text(const LocalText& text) { return Text(text.id, text.args); }
    // The same in the source language, whatever is shown (for log lines, which are never translated).
    static std::string SourceText(std::string_view id, const std::vector<std::string>& args = {});
    static bool Has(std::string_view id);
    static uint64_t version();

    // The offered language that best serves the preferred tags: the first tag that names one exactly
    // (ignoring case and "-"/"_"), else whose primary language one shares; nullopt when none does.
    static std::optional<std::string> BestMatch(const std::vector<std::string>& preferred,
                                                const std::vector<std::string>& offered);

    // Forgets catalogues, choice and system languages (the process-state reset).
    static void Reset();
};

}  // namespace nf
