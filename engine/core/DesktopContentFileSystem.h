#pragma once
#include "engine/core/ContentFileSystem.h"

namespace nf {

// Content in a folder of the local file system, read with the standard library. Links are followed
// as long as they stay inside the root.
class DesktopContentFileSystem final : public ContentFileSystem {
public:
    std::filesystem::path Root(const std::filesystem::path& given) const override;
    Entry Find(const std::filesystem::path& root, const std::string& relative) const override;
    std::optional<std::string> Read(const std::filesystem::path& file, std::string& error) const override;

    // The whole of a local file; nullopt with `error` naming the file and the system's reason.
    static std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string& error);
};

}  // namespace nf
