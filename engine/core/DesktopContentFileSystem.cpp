/*
 * Resolves a content folder, classifies the paths under it and loads whole files from it. Find
 * compares a link-resolved path with the root as text, so it must be given the root that Root
 * returned. No state is kept between calls.
 */
#include "engine/core/DesktopContentFileSystem.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace nf {

namespace fs = std::filesystem;

fs::path DesktopContentFileSystem::Root(const fs::path& given) const {
    std::error_code ec;
    const fs::path absolute = fs::absolute(given, ec);
    if (ec) return given.lexically_normal();
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

ContentFileSystem::Entry DesktopContentFileSystem::Find(const fs::path& root, const std::string& relative) const {
    const fs::path file = root / relative;
    std::error_code ec;
    // A link whose target is gone still passes, because symlink_status looks at the link itself;
    // if it is not Outside, the last line turns it into Missing.
    if (!fs::exists(fs::symlink_status(file, ec)) && !fs::exists(file, ec)) return Entry::Missing;
    // Links followed as far as they exist must stay inside the root.
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return Entry::Outside;
    const fs::path inside = resolved.lexically_relative(root);
    // With root /data/content, a link leading to /data/other/a.png gives ../other/a.png, whose
    // first part marks it as Outside.
    if (inside.empty() || *inside.begin() == "..") return Entry::Outside;
    if (fs::is_regular_file(file, ec)) return Entry::File;
    return fs::exists(file, ec) ? Entry::NotAFile : Entry::Missing;
}

std::optional<std::string> DesktopContentFileSystem::Read(const fs::path& file, std::string& error) const {
    return ReadWhole(file, error);
}

std::optional<std::string> DesktopContentFileSystem::ReadWhole(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return std::move(content).str();
}

}  // namespace nf
