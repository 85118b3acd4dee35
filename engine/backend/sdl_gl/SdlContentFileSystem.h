#pragma once
#include "engine/core/ContentFileSystem.h"

namespace nf {

// Content read through SDL_RWops: on Android a relative root names a folder of the package's assets,
// which only SDL can open; elsewhere it reads plain files. Assets have no folders or links to look at, so
// a path is a file when SDL opens it and missing otherwise.
class SdlContentFileSystem final : public ContentFileSystem {
public:
    std::filesystem::path Root(const std::filesystem::path& given) const override;
    Entry Find(const std::filesystem::path& root, const std::string& relative) const override;
    std::optional<std::string> Read(const std::filesystem::path& file, std::string& error) const override;
};

}  // namespace nf
