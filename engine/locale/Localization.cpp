/*
 * Holds the process-wide language state and answers text lookups from it. The first lookup loads
 * the language index and the catalogues it names; a successful load, a choice or a new system list
 * then goes through UpdateCurrent, which settles the language shown and counts the version up when
 * it changes. A lookup tries the current language's catalogue, then the source language's, then
 * hands back the id. System languages may be set before anything is loaded: they are stored and
 * weighed once the load has put the offered languages in place.
 */
#include "engine/locale/Localization.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"

namespace nf {

namespace {

struct State {
    bool loaded = false;
    // Set whatever the load's result, so a failed one is not repeated and logged again at the next
    // lookup. An explicit Load still tries anew, and Reset clears the flag.
    bool loadTried = false;
    std::string source;
    std::vector<std::string> languages;
    std::map<std::string, TextCatalogue, std::less<>> catalogues;
    // Either empty or a key of `catalogues`: Choose refuses other codes and Load clears a choice
    // the new set lacks, so UpdateCurrent can take it unchecked.
    std::string chosen;
    std::vector<std::string> system;
    std::string current;
    uint64_t version = 0;
};

// The static is built on the first call, so code running during static initialisation can already
// use it.
State& S() {
    static State state;
    return state;
}

const bool kResetRegistered = StateReset::Register([] { Localization::Reset(); });

// Brings tags to one spelling for comparison: "pt_BR.UTF-8" becomes "pt-br.utf-8" and is then cut
// at the dot to "pt-br". The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string Canonical(std::string_view tag) {
    std::string out;
    for (char c : tag) out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "de-DE.UTF-8", "en_US@euro": the encoding and modifier are not part of the language.
    return out.substr(0, out.find_first_of(".@"));
}

std::string PrimaryOf(std::string_view tag) {
    const std::string canonical = Canonical(tag);
    std::string primary = canonical.substr(0, canonical.find('-'));
    // Indonesian's old code.
    return primary == "in" ? "id" : primary;
}

// Must run after a change to the choice, the system list or the catalogues. The version moves only
// if the result differs, so choosing the language already shown causes no redraw.
void UpdateCurrent() {
    State& s = S();
    std::string next = s.source;
    if (!s.chosen.empty())
        next = s.chosen;
    else if (auto match = Localization::BestMatch(s.system, s.languages))
        next = *match;
    if (next != s.current) {
        s.current = std::move(next);
        ++s.version;
    }
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded || s.loadTried) return;
    s.loadTried = true;
    if (auto error = Localization::Load()) Log::Warning("Texts could not be loaded: {}", *error);
}

}  // namespace

std::optional<std::string> Localization::Load(const std::string& folder) {
    State& s = S();
    s.loadTried = true;
    const std::string indexPath = folder + "/Languages.json";
    std::string error;
    const std::optional<std::string> indexText = Resources::LoadText(indexPath, &error);
    if (!indexText) return indexPath + ": " + error;
    const nlohmann::json index = nlohmann::json::parse(*indexText, nullptr, false);
    if (index.is_discarded() || !index.is_object()) return indexPath + ": not a JSON object";
    if (!index.contains("source") || !index["source"].is_string()) return indexPath + ": /source needs a language";
    if (!index.contains("languages") || !index["languages"].is_array() || index["languages"].empty())
        return indexPath + ": /languages needs a list of languages";
    // Everything is gathered in locals and moved into the state after the last check, so a load
    // that fails halfway leaves the earlier catalogues and language in use.
    std::vector<std::string> languages;
    std::map<std::string, TextCatalogue, std::less<>> catalogues;
    const std::string source = index["source"].get<std::string>();
    for (std::size_t i = 0; i < index["languages"].size(); ++i) {
        const nlohmann::json& code = index["languages"][i];
        // The code becomes part of a file name, so separators and dots are refused; "en/../x"
        // would otherwise lead out of the folder.
        if (!code.is_string() || code.get_ref<const std::string&>().empty() ||
            code.get_ref<const std::string&>().find_first_of("/\\.") != std::string::npos)
            return indexPath + ": /languages/" + std::to_string(i) + " needs a language code";
        const std::string language = code.get<std::string>();
        const std::string path = folder + "/" + language + ".json";
        const std::optional<std::string> text = Resources::LoadText(path, &error);
        if (!text) return path + ": " + error;
        std::optional<TextCatalogue> catalogue = TextCatalogue::Parse(*text, error);
        if (!catalogue) return path + ": " + error;
        // Catches a catalogue saved under another language's file name, whose plural rule would
        // then be the wrong one too.
        if (catalogue->language() != language) return path + ": /language is \"" + catalogue->language() + "\", not \"" + language + "\"";
        languages.push_back(language);
        catalogues.emplace(language, std::move(*catalogue));
    }
    if (!catalogues.contains(source)) return indexPath + ": /source \"" + source + "\" is not among /languages";
    // Puts the source language first and keeps the others in their listed order: "de", "en", "ru"
    // with source "en" become "en", "de", "ru". BestMatch takes the first language that fits, so
    // this order also decides ties.
    std::stable_partition(languages.begin(), languages.end(), [&](const std::string& l) { return l == source; });
    s.source = source;
    s.languages = std::move(languages);
    s.catalogues = std::move(catalogues);
    s.loaded = true;
    // Has to come before UpdateCurrent, which would otherwise show a language that has no
    // catalogue any more.
    if (!s.chosen.empty() && !s.catalogues.contains(s.chosen)) s.chosen.clear();
    UpdateCurrent();
    // Counts up even when the language stayed the same, because its texts may have changed. If
    // UpdateCurrent counted too, the version rises by two, so only a difference matters, not its
    // size.
    ++s.version;
    return std::nullopt;
}

bool Localization::Loaded() { return S().loaded; }

const std::vector<std::string>& Localization::Languages() {
    EnsureLoaded();
    return S().languages;
}

const std::string& Localization::SourceLanguage() {
    EnsureLoaded();
    return S().source;
}

// The pointer leads into the state's map and dies with the next successful Load or Reset, so don't
// keep it across those.
const TextCatalogue* Localization::Catalogue(std::string_view language) {
    EnsureLoaded();
    auto it = S().catalogues.find(language);
    return it == S().catalogues.end() ? nullptr : &it->second;
}

const std::string& Localization::Current() {
    EnsureLoaded();
    return S().current;
}

const std::string& Localization::Chosen() { return S().chosen; }

// Loads first, so that the code can be checked against the catalogues. After a failed first load
// there are none, and any code but "" is refused.
bool Localization::Choose(const std::string& language) {
    EnsureLoaded();
    State& s = S();
    if (!language.empty() && !s.catalogues.contains(language)) return false;
    s.chosen = language;
    UpdateCurrent();
    return true;
}

void Localization::SetSystemLanguages(std::vector<std::string> tags) {
    S().system = std::move(tags);
    // Before a load there is nothing to match against; Load runs UpdateCurrent itself and picks
    // the stored tags up then.
    if (S().loaded) UpdateCurrent();
}

const std::vector<std::string>& Localization::SystemLanguages() { return S().system; }

// Keeps the order of the list and does not sort by weight: "de-DE, de;q=0.9,en" gives "de-DE",
// "de", "en".
std::vector<std::string> Localization::ParseLanguageList(std::string_view list) {
    std::vector<std::string> tags;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        // Moves on before the item is examined, so the `continue` for a blank item cannot loop
        // forever.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        item = item.substr(0, item.find(';'));
        const std::size_t first = item.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        item = item.substr(first, item.find_last_not_of(" \t") - first + 1);
        // The wildcard names no language that could be matched.
        if (item != "*") tags.emplace_back(item);
    }
    return tags;
}

std::string Localization::Text(std::string_view id, const std::vector<std::string>& args) {
    EnsureLoaded();
    const State& s = S();
    // The fallback works per text, and the catalogue that has the id also applies its own plural
    // rule.
    for (const std::string* language : {&s.current, &s.source}) {
        auto it = s.catalogues.find(*language);
        if (it == s.catalogues.end()) continue;
        if (std::optional<std::string> text = it->second.Format(id, args)) return std::move(*text);
    }
    return std::string(id);
}

std::string Localization::SourceText(std::string_view id, const std::vector<std::string>& args) {
    const TextCatalogue* source = Catalogue(SourceLanguage());
    std::optional<std::string> text = source ? source->Format(id, args) : std::nullopt;
    return text ? std::move(*text) : std::string(id);
}

// Asks the source catalogue alone: an id found only in a translation counts as missing.
bool Localization::Has(std::string_view id) {
    const TextCatalogue* source = Catalogue(SourceLanguage());
    return source && source->Find(id);
}

uint64_t Localization::version() { return S().version; }

// A tag is tried exactly and then by primary language before the next tag gets its turn. With
// "de-AT", "en" preferred and "en", "de" offered, the result is "de", although "en" would match
// exactly.
std::optional<std::string> Localization::BestMatch(const std::vector<std::string>& preferred,
                                                   const std::vector<std::string>& offered) {
    for (const std::string& tag : preferred) {
        const std::string wanted = Canonical(tag);
        if (wanted.empty()) continue;
        for (const std::string& language : offered)
            if (Canonical(language) == wanted) return language;
        for (const std::string& language : offered)
            if (PrimaryOf(language) == PrimaryOf(wanted)) return language;
    }
    return std::nullopt;
}

void Localization::Reset() {
    // Read before the state is replaced, since a new State starts again at 0, a value a watcher
    // may already have seen.
    const uint64_t version = S().version;
    S() = State{};
    // Texts placed before the reset still see a change.
    S().version = version + 1;
}

}  // namespace nf
