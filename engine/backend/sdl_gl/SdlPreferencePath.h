#pragma once
#include <filesystem>
#include <optional>

namespace nf {

// SDL's folder for the game's own files (on Android the app's internal storage, on Linux
// ~/.local/share/nimbus-fold); nullopt when SDL has none.
std::optional<std::filesystem::path> SdlPreferencePath();

}  // namespace nf
