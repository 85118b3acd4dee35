#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace nf {

// A resource file read whole for a loader: where it is, the resource path it was asked by, its bytes.
struct AssetFile {
    std::filesystem::path file;
    std::string path;
    std::string bytes;

    // The bytes as JSON, or nullopt with "invalid JSON" in `error`.
    std::optional<nlohmann::json> Json(std::string& error) const;
};

// Registers the Resources loader of an asset type: the file is read whole through the content file
// system (a file that cannot be read
// fails with "cannot open <file>") and handed to `parse`, which sets `error` when it returns null.
class AssetLoader {
public:
    template <class T>
    using Parse = std::function<std::shared_ptr<T>(const AssetFile& asset, std::string& error)>;

    template <class T>
    static void Register(std::vector<std::string> extensions, Parse<T> parse) {
        Resources::RegisterLoader<T>(
            std::move(extensions),
            [parse = std::move(parse)](const std::filesystem::path& file, const std::string& path,
                                       std::string& error) -> std::shared_ptr<T> {
                std::optional<AssetFile> asset = Read(file, path, error);
                return asset ? parse(*asset, error) : nullptr;
            });
    }

private:
    static std::optional<AssetFile> Read(const std::filesystem::path& file, const std::string& path,
                                         std::string& error);
};

}  // namespace nf
