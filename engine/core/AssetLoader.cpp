/*
 * Reads a file whole into an AssetFile and parses its bytes as JSON on request, reporting failure
 * as nullopt plus an error text.
 */
#include "engine/core/AssetLoader.h"

#include "engine/core/Resources.h"

namespace nf {

std::optional<nlohmann::json> AssetFile::Json(std::string& error) const {
    // The false argument turns parse exceptions off: bad input gives a discarded value instead.
    nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_discarded()) return json;
    error = "invalid JSON";
    return std::nullopt;
}

std::optional<AssetFile> AssetLoader::Read(const std::filesystem::path& file, const std::string& path,
                                           std::string& error) {
    std::optional<std::string> bytes = Resources::ReadFile(file, error);
    if (!bytes) return std::nullopt;
    return AssetFile{file, path, std::move(*bytes)};
}

}  // namespace nf
