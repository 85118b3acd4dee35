#include "engine/backend/sdl_gl/SdlContentFileSystem.h"

#include <SDL2/SDL_rwops.h>

namespace nf {

std::filesystem::path SdlContentFileSystem::Root(const std::filesystem::path& given) const {
    return given.lexically_normal();
}

ContentFileSystem::Entry SdlContentFileSystem::Find(const std::filesystem::path& root, const std::string& relative) const {
    SDL_RWops* file = SDL_RWFromFile((root / relative).string().c_str(), "rb");
    if (!file) return Entry::Missing;
    // A folder opens on some systems but has no size.
    const Sint64 size = SDL_RWsize(file);
    SDL_RWclose(file);
    return size < 0 ? Entry::NotAFile : Entry::File;
}

std::optional<std::string> SdlContentFileSystem::Read(const std::filesystem::path& file, std::string& error) const {
    SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!in) {
        error = "cannot open " + file.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const std::size_t got = SDL_RWread(in, buffer, 1, sizeof buffer);
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    // SDL_RWread returns 0 both at the end and on an error; the size tells them apart where it is known.
    const Sint64 size = SDL_RWsize(in);
    SDL_RWclose(in);
    if (size >= 0 && static_cast<std::size_t>(size) != bytes.size()) {
        error = "cannot read " + file.string() + ": read " + std::to_string(bytes.size()) + " of " +
                std::to_string(size) + " bytes";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace nf
