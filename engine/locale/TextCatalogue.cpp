/*
 * Turns one language's JSON into entries and renders them with arguments. Parse checks the whole
 * document and stores a plain text as the single form "other", so plain and plural entries share
 * one path in Format. Format looks the entry up, lets the first argument choose a plural form by
 * the catalogue's own language, and passes the result to Substitute. PlaceholderAt decides what
 * counts as a placeholder both there and in PlaceholderCount, so the two agree.
 */
#include "engine/locale/TextCatalogue.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/locale/PluralRules.h"

namespace nf {

namespace {

constexpr const char* kPluralForms[] = {"zero", "one", "two", "few", "many", "other"};

bool IsPluralForm(std::string_view key) {
    for (const char* form : kPluralForms)
        if (key == form) return true;
    return false;
}

// "{N}" at `at`: N and the length of the placeholder, or nullopt.
std::optional<std::pair<int, std::size_t>> PlaceholderAt(std::string_view text, std::size_t at) {
    if (text[at] != '{') return std::nullopt;
    const std::size_t close = text.find('}', at + 1);
    // At most two characters may stand between the braces: "{12}" goes on to the number check,
    // while "{}" and "{100}" remain ordinary text.
    if (close == std::string_view::npos || close == at + 1 || close - at > 3) return std::nullopt;
    int index = 0;
    const char* first = text.data() + at + 1;
    const char* last = text.data() + close;
    auto [end, ec] = std::from_chars(first, last, index);
    // The number must fill the braces, so "{1a}" is no placeholder.
    if (ec != std::errc() || end != last) return std::nullopt;
    return std::pair{index, close - at + 1};
}

// Inserted arguments are not scanned again, so an argument containing "{0}" appears as written. A
// placeholder beyond the arguments stays visible: "{0} of {1}" with the single argument "3" gives
// "3 of {1}".
std::string Substitute(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (auto placeholder = PlaceholderAt(text, i);
            placeholder && placeholder->first < static_cast<int>(args.size())) {
            out += args[placeholder->first];
            i += placeholder->second;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The first argument counts only if all of it is a whole number that fits: "3" does, while "3.5",
// "1,200" and "" give nullopt, and Format then stays with "other".
std::optional<long long> Count(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    long long n = 0;
    const std::string& a = args.front();
    auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    if (ec != std::errc() || end != a.data() + a.size()) return std::nullopt;
    return n;
}

}  // namespace

std::optional<TextCatalogue> TextCatalogue::Parse(std::string_view json, std::string& error) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // line reports.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    TextCatalogue catalogue;
    // Both keys must be proven present here, because operator[] on a const JSON object, as used
    // below, is undefined for a missing key.
    for (const char* key : {"language", "name"}) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
            error = std::string("/") + key + ": needs a non-empty string";
            return std::nullopt;
        }
    }
    catalogue.m_Language = doc["language"].get<std::string>();
    catalogue.m_Name = doc["name"].get<std::string>();
    auto texts = doc.find("texts");
    if (texts == doc.end() || !texts->is_object()) {
        error = "/texts: needs an object of texts by id";
        return std::nullopt;
    }
    for (const auto& [id, value] : texts->items()) {
        const std::string path = "/texts/" + id;
        Entry entry;
        if (value.is_string()) {
            entry.forms.emplace("other", value.get<std::string>());
        } else if (value.is_object()) {
            entry.plural = true;
            for (const auto& [form, text] : value.items()) {
                // An unknown form name fails the whole parse, so a misspelt "fwe" is reported with
                // its path instead of never being shown.
                if (!IsPluralForm(form) || !text.is_string()) {
                    error = path + "/" + form + ": a plural form (zero, one, two, few, many, other) needs a string";
                    return std::nullopt;
                }
                entry.forms.emplace(form, text.get<std::string>());
            }
            // Format starts from "other" and dereferences it without a check, so no entry may be
            // stored without it.
            if (!entry.forms.contains("other")) {
                error = path + ": plural forms need \"other\"";
                return std::nullopt;
            }
        } else {
            error = path + ": needs a string or an object of plural forms";
            return std::nullopt;
        }
        catalogue.m_Entries.emplace(id, std::move(entry));
    }
    return catalogue;
}

const TextCatalogue::Entry* TextCatalogue::Find(std::string_view id) const {
    auto it = m_Entries.find(id);
    return it == m_Entries.end() ? nullptr : &it->second;
}

// For a Russian entry and first argument "22", the last digit 2 outside 12 to 14 gives "few"; if
// the entry lacks that form, "other" is used.
std::optional<std::string> TextCatalogue::Format(std::string_view id, const std::vector<std::string>& args) const {
    const Entry* entry = Find(id);
    if (!entry) return std::nullopt;
    auto form = entry->forms.find(std::string_view("other"));
    if (entry->plural) {
        if (const std::optional<long long> n = Count(args)) {
            auto chosen = entry->forms.find(PluralRules::Category(m_Language, *n));
            if (chosen != entry->forms.end()) form = chosen;
        }
    }
    return Substitute(form->second, args);
}

// Goes by the highest index, not by how many placeholders there are: "{0} / {2}" gives 3, the
// number of arguments needed to fill it.
int TextCatalogue::PlaceholderCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (auto placeholder = PlaceholderAt(text, i)) count = std::max(count, placeholder->first + 1);
    return count;
}

// The order is that of the map's keys, so alphabetical by form name: "few", "many", "one",
// "other".
std::vector<std::string> TextCatalogue::Forms(const Entry& entry) {
    std::vector<std::string> forms;
    for (const auto& [form, text] : entry.forms) forms.push_back(text);
    return forms;
}

}  // namespace nf
