/*
 * Reads the back buffer into memory, flips it and writes it as a PNG. PrepareFile can be run ahead
 * of Capture to find an unwritable path early; WritePng creates no folders itself.
 */
#include "engine/backend/sdl_gl/Screenshot.h"

#include "engine/backend/sdl_gl/GlApi.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace nf {

Screenshot Screenshot::Capture(int width, int height) {
    Screenshot shot;
    shot.width = width;
    shot.height = height;
    // Widened before multiplying, so large pictures do not overflow int.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    shot.rgba.resize(bottomUp.size());
    // GL returns the bottom row first: with a height of 3, output row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(shot.rgba.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    // The window is opaque: whatever alpha the blending left in the buffer is not part of the picture.
    for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
    return shot;
}

bool Screenshot::PrepareFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "screenshot " + file.string() + ": cannot create its folder: " + ec.message();
        return false;
    }
    // Must be asked before the probe, since opening with "ab" creates a missing file.
    const bool existed = std::filesystem::exists(file, ec);
    std::FILE* probe = std::fopen(file.c_str(), "ab");  // appending changes nothing in an existing file
    if (!probe) {
        error = "screenshot " + file.string() + ": cannot write the file: " + std::strerror(errno);
        return false;
    }
    std::fclose(probe);
    // Removes the empty file the probe made, so that a run that ends before WritePng leaves
    // nothing behind.
    if (!existed) std::filesystem::remove(file, ec);
    return true;
}

bool Screenshot::WritePng(const std::filesystem::path& file, std::string& error) const {
    // The encoder reads width × height × 4 bytes through a bare pointer, so the fields, which are
    // public, must agree with the buffer's size.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "screenshot " + file.string() + ": no picture to write";
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "screenshot " + file.string() + ": cannot write the PNG file";
        return false;
    }
    return true;
}

}  // namespace nf
