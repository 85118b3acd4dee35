#include "engine/core/AssetLoader.h"

#include <fstream>
#include <iterator>

namespace nf {

std::optional<nlohmann::json> AssetFile::Json(std::string& error) const {
    nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_discarded()) return json;
    error = "invalid JSON";
    return std::nullopt;
}

std::optional<AssetFile> AssetLoader::Read(const std::filesystem::path& file, const std::string& path,
                                           std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    return AssetFile{file, path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

}  // namespace nf
