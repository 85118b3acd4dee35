#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace nf {

// Where the content's bytes come from. Resources asks it what a path under the content root is and
// for a file's bytes; every content loader reads through Resources::ReadFile, so the content may lie
// in a folder (DesktopContentFileSystem) or in a package only SDL can open (SdlContentFileSystem, the
// assets of an Android package).
class ContentFileSystem {
public:
    enum class Entry { Missing, File, NotAFile, Outside };

    virtual ~ContentFileSystem() = default;
    // The root as this file system addresses it (the desktop's is absolute and canonical).
    virtual std::filesystem::path Root(const std::filesystem::path& given) const = 0;
    // What root/relative is; `relative` is normalized and has no "..". Outside: a link leads out of the root.
    virtual Entry Find(const std::filesystem::path& root, const std::string& relative) const = 0;
    // The whole of a file; nullopt with `error` naming the file when it cannot be read.
    virtual std::optional<std::string> Read(const std::filesystem::path& file, std::string& error) const = 0;
};

}  // namespace nf
