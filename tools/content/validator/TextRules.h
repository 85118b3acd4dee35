#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace nf {
class TextCatalogue;
}

namespace nf::content {

// The rules of the game's texts: every language's catalogue has exactly the source language's ids, each
// text keeps the placeholders of its source text (a plural text has an "other" form and the forms its
// language's counts need), and every label of a template that shows words names a text id the source
// catalogue knows, with the arguments its text uses (developer screens excepted).
class TextRules {
public:
    // "<language>: <id>: <what is wrong>"
    static std::vector<std::string> CheckCatalogue(const TextCatalogue& source, const TextCatalogue& translation);
    // "<file>: <JSON path>: <what is wrong>", for every template (JSON with a "name" and components)
    // under the content folder.
    static std::vector<std::string> CheckTemplates(const std::filesystem::path& contentDir, const TextCatalogue& source);
    // Both, over the shipped catalogues (Localization must have loaded them).
    static std::vector<std::string> CheckContent(const std::filesystem::path& contentDir);
};

}  // namespace nf::content
