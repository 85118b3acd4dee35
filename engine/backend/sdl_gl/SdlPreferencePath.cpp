/*
 * Copies the folder SDL reports into a path before freeing SDL's string, which the caller
 * therefore never owns.
 */
#include "engine/backend/sdl_gl/SdlPreferencePath.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

namespace nf {

std::optional<std::filesystem::path> SdlPreferencePath() {
    char* path = SDL_GetPrefPath("", "nimbus-fold");
    if (!path) return std::nullopt;
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace nf
