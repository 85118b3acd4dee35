#include "engine/template/Template.h"

#include <algorithm>
#include <vector>

#include "engine/core/AssetLoader.h"
#include "engine/template/TemplateParser.h"

namespace nf {

namespace {

// Files whose loading is under way on this thread: a template that places itself, directly or
// through others, is refused instead of recursing forever.
thread_local std::vector<std::string> t_Loading;

}  // namespace

void Template::RegisterLoader() {
    AssetLoader::Register<Template>({".json"}, [](const AssetFile& asset, std::string& error) {
        std::shared_ptr<Template> loaded;
        const std::string name = asset.path.ends_with(".json") ? asset.path : asset.path + ".json";
        const std::string key = asset.file.lexically_normal().string();
        if (std::find(t_Loading.begin(), t_Loading.end(), key) != t_Loading.end()) {
            error = name + ": places itself through its own template placements";
            return loaded;
        }
        t_Loading.push_back(key);
        auto result = Template::ParseText(asset.bytes, name);
        t_Loading.pop_back();
        if (result)
            loaded = std::move(result.value());
        else
            error = result.error().message;
        return loaded;
    });
}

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
