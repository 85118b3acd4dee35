/*
 * Compares the text catalogues with the source catalogue and the template JSON with the ids that
 * catalogue holds, and returns what is wrong as sentences. CheckContent runs both checks over the
 * loaded catalogues. Both rest on the same view of a text as a set of placeholder indexes:
 * translations must use the same set as the source, and a label must give enough arguments for the
 * highest index. The templates are read as plain JSON and never placed, so no world is needed.
 */
#include "tools/content/validator/TextRules.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/locale/Localization.h"
#include "engine/locale/PluralRules.h"
#include "engine/locale/TextCatalogue.h"

namespace nf::content {

namespace {

// The "{N}" placeholders a text uses.
std::set<int> Placeholders(const std::string& text) {
    // A set, so repeating a placeholder or changing the word order in a translation makes no
    // difference.
    std::set<int> used;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        // The piece from one brace to its closing brace is tested alone. The count is one more
        // than the index, so 3 stands for index 2, and 0 means the braces hold no placeholder.
        const int count = TextCatalogue::PlaceholderCount(text.substr(at, text.find('}', at) - at + 1));
        if (count > 0) used.insert(count - 1);
    }
    return used;
}

std::set<int> EntryPlaceholders(const TextCatalogue::Entry& entry) {
    std::set<int> used;
    // The union over the forms: an index that only one plural form uses counts for the whole
    // entry.
    for (const std::string& form : TextCatalogue::Forms(entry)) used.merge(Placeholders(form));
    return used;
}

std::string Join(const std::set<int>& placeholders) {
    std::string out;
    for (int p : placeholders) out += (out.empty() ? "" : " ") + ("{" + std::to_string(p) + "}");
    return out.empty() ? "none" : out;
}

// The plural categories a language's whole numbers fall into (0…199 covers every rule here).
std::set<std::string> CategoriesOf(const std::string& language) {
    std::set<std::string> categories;
    for (long long n = 0; n < 200; ++n) categories.insert(std::string(PluralRules::Category(language, n)));
    return categories;
}

// Developer screens, in English only: the debug menu of development builds and the engine's fallback screen.
bool DeveloperOnly(const std::string& file) { return file == "Prefabs/DebugMenu.json" || file == "Scenes/EngineTest.json"; }

// Words: a letter of any script (numbers, signs and blanks are no language).
bool HasWords(const std::string& text) {
    // Read as unsigned char because isalpha is undefined for negative values. UTF-8 is not
    // decoded; a byte from 0x80 up simply counts as a letter. So "12/30" has no words, while "é"
    // has.
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// Reports a node's own labels before those of its children. The path grows as a JSON pointer from
// an empty root, for example "/children/0/components/1/fields/textId", so a message leads straight
// to the value.
void CheckNode(const nlohmann::json& node, const std::string& path, const TextCatalogue& source, const std::string& file,
               std::vector<std::string>& problems) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const nlohmann::json& component = (*components)[i];
            if (!component.is_object() || component.value("type", "") != "Text" || !component.contains("fields")) continue;
            const nlohmann::json& fields = component["fields"];
            if (!fields.is_object()) continue;
            const std::string at = file + ": " + path + "/components/" + std::to_string(i) + "/fields/";
            // The presence test must come first, as indexing a const JSON object with an absent
            // key is undefined. An empty id is treated like none at all.
            if (!fields.contains("textId") || fields["textId"] == "") {
                // Fetched as JSON rather than as a string, so a text of another type fails the
                // test below instead of throwing.
                const nlohmann::json text = fields.value("text", nlohmann::json(""));
                if (text.is_string() && HasWords(text.get<std::string>()) && !DeveloperOnly(file))
                    problems.push_back(at + "text: \"" + text.get<std::string>() +
                                       "\" is words a player reads: it needs a textId from the catalogue");
                continue;
            }
            const std::string where = at + "textId";
            if (!fields["textId"].is_string()) {
                problems.push_back(where + ": needs a string");
                continue;
            }
            const std::string id = fields["textId"].get<std::string>();
            if (id.empty()) continue;
            const TextCatalogue::Entry* entry = source.Find(id);
            if (!entry) {
                problems.push_back(where + ": text id \"" + id + "\" is not in the " + source.language() + " catalogue");
                continue;
            }
            // Absent arguments, or ones that are not an array, count as none.
            const std::size_t args = fields.contains("textArgs") && fields["textArgs"].is_array() ? fields["textArgs"].size() : 0;
            const std::set<int> used = EntryPlaceholders(*entry);
            // The set is sorted, so its last element is the highest index. A text using {0} and
            // {2} needs three arguments: with two, 2 >= 2 is reported; with three it passes.
            // Surplus arguments are accepted.
            if (!used.empty() && static_cast<std::size_t>(*used.rbegin()) >= args)
                problems.push_back(where + ": \"" + id + "\" uses " + Join(used) + " but the label gives " +
                                   std::to_string(args) + " argument(s)");
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (std::size_t i = 0; i < children->size(); ++i)
            CheckNode((*children)[i], path + "/children/" + std::to_string(i), source, file, problems);
}

}  // namespace

// Goes through the ids in both directions: the first loop finds those the translation lacks, the
// last one those the source does not have.
std::vector<std::string> TextRules::CheckCatalogue(const TextCatalogue& source, const TextCatalogue& translation) {
    std::vector<std::string> problems;
    const std::string& language = translation.language();
    const std::set<std::string> categories = CategoriesOf(language);
    for (const auto& [id, entry] : source.entries()) {
        const TextCatalogue::Entry* translated = translation.Find(id);
        if (!translated) {
            problems.push_back(language + ": " + id + ": missing");
            continue;
        }
        // Each translated form must use exactly this set, so both a dropped and an added
        // placeholder are reported. A singular form that leaves out the number is reported too
        // when any source form shows it.
        const std::set<int> want = EntryPlaceholders(entry);
        for (const auto& [form, text] : translated->forms) {
            const std::set<int> got = Placeholders(text);
            if (got != want)
                problems.push_back(language + ": " + id + (translated->plural ? " (" + form + ")" : "") + ": uses " +
                                   Join(got) + ", the source uses " + Join(want));
        }
        // The forms needed follow from the translation's language, not from the source's, since
        // languages differ in their plural categories.
        if (translated->plural)
            for (const std::string& category : categories)
                if (!translated->forms.contains(category))
                    problems.push_back(language + ": " + id + ": no \"" + category + "\" form, which " + language +
                                       " counts need");
    }
    for (const auto& [id, entry] : translation.entries())
        if (!source.Find(id)) problems.push_back(language + ": " + id + ": not in the " + source.language() + " catalogue");
    return problems;
}

std::vector<std::string> TextRules::CheckTemplates(const std::filesystem::path& contentDir, const TextCatalogue& source) {
    std::vector<std::string> problems;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Keeps the order of the problems the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        // Only an object with a name at its root is taken as a template; other JSON in the folder,
        // and files that do not parse, are passed over.
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("name")) continue;
        // The path is relative with forward slashes, because DeveloperOnly compares it with names
        // written that way.
        CheckNode(doc, "", source, std::filesystem::relative(file, contentDir).generic_string(), problems);
    }
    return problems;
}

std::vector<std::string> TextRules::CheckContent(const std::filesystem::path& contentDir) {
    const TextCatalogue* source = Localization::Catalogue(Localization::SourceLanguage());
    // Without the source there is nothing to compare against, so this is the one problem returned.
    if (!source) return {"no source catalogue loaded"};
    std::vector<std::string> problems;
    // The source is recognised by its address and not compared with itself; a language with no
    // catalogue loaded adds nothing.
    for (const std::string& language : Localization::Languages())
        if (const TextCatalogue* translation = Localization::Catalogue(language); translation && translation != source)
            for (std::string& p : CheckCatalogue(*source, *translation)) problems.push_back(std::move(p));
    for (std::string& p : CheckTemplates(contentDir, *source)) problems.push_back(std::move(p));
    return problems;
}

}  // namespace nf::content
