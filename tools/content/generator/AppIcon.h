#pragma once

namespace nf::content {

class ContentWriter;

// The game's icon, Textures/AppIcon.png (256x256): a cloud on a sky tile, a laser cutting along its
// edge. The window shows it; the install puts it among the desktop's icons.
class AppIcon {
public:
    static constexpr const char* kPath = "Textures/AppIcon.png";
    static constexpr int kSize = 256;
    static void Write(ContentWriter& out);
};

}  // namespace nf::content
