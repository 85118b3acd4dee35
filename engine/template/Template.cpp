#include "engine/template/Template.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/template/TemplateParser.h"

namespace nf {

namespace {

// Files whose loading is under way on this thread: a template that places itself, directly or
// through others, is refused instead of recursing forever.
thread_local std::vector<std::string> t_Loading;

std::shared_ptr<Template> LoadTemplateFile(const std::filesystem::path& file, const std::string& path,
                                           std::string& error) {
    std::string name = path.ends_with(".json") ? path : path + ".json";
    std::string key = file.lexically_normal().string();
    if (std::find(t_Loading.begin(), t_Loading.end(), key) != t_Loading.end()) {
        error = name + ": places itself through its own template placements";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        error = name + ": cannot open the file";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    t_Loading.push_back(key);
    auto result = Template::ParseText(text.str(), name);
    t_Loading.pop_back();
    if (!result) {
        error = result.error().message;
        return nullptr;
    }
    return std::move(result.value());
}

[[maybe_unused]] const bool g_LoaderRegistered =
    (Resources::RegisterLoader<Template>({".json"}, LoadTemplateFile), true);

}  // namespace

TemplateResult<std::shared_ptr<Template>> Template::Parse(const TemplateJson& document, const std::string& file) {
    return TemplateParser(file).Parse(document);
}

TemplateResult<std::shared_ptr<Template>> Template::ParseText(std::string_view text, const std::string& file) {
    TemplateJson document;
    try {
        document = TemplateJson::parse(text);
    } catch (const TemplateJson::exception& e) {  // malformed text, or a number too large to hold
        return TemplateError{file + ": invalid JSON: " + e.what()};
    }
    return Parse(document, file);
}

}  // namespace nf
