#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nf {

// The picture of the current GL framebuffer, RGBA8, top row first (as image files store it).
class Screenshot {
public:
    // Reads the back buffer of the current context (call after rendering, before the swap).
    static Screenshot Capture(int width, int height);

    // Creates the file's folder and checks that the file can be written (an existing file is left as
    // it is); false with `error` naming the file.
    static bool PrepareFile(const std::filesystem::path& file, std::string& error);
    // Writes a PNG into an existing folder (PrepareFile makes it); false with `error` naming the file.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace nf
