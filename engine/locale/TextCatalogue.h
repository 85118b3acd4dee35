#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

// One language's texts, keyed by stable ids. A text is a string, or for a text that shows a count an
// object of plural forms ("one", "few", "many", "other"; "other" required) chosen by the first argument.
// "{0}", "{1}"… stand for the arguments. Parsed from JSON: {"language": "de", "name": "Deutsch",
// "texts": {"id": "text" | {"one": "...", "other": "..."}}}.
class TextCatalogue {
public:
    struct Entry {
        std::map<std::string, std::string, std::less<>> forms;  // "other" alone for a plain text
        bool plural = false;
    };

    // Nullopt with `error` naming the JSON path that is wrong.
    static std::optional<TextCatalogue> Parse(std::string_view json, std::string& error);

    const std::string& language() const { return m_Language; }
    // The language's own name for itself ("Deutsch").
    const std::string& name() const { return m_Name; }
    const std::map<std::string, Entry, std::less<>>& entries() const { return m_Entries; }
    const Entry* Find(std::string_view id) const;

    // The text of `id` with the arguments put in; nullopt when the catalogue has no such id.
    std::optional<std::string> Format(std::string_view id, const std::vector<std::string>& args) const;

    // The highest "{N}" a text uses, plus one (0 when it uses none).
    static int PlaceholderCount(std::string_view text);
    // Every form of an entry, in a stable order.
    static std::vector<std::string> Forms(const Entry& entry);

private:
    std::string m_Language;
    std::string m_Name;
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace nf
