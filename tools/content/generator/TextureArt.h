#pragma once

namespace nf::content {

class ContentWriter;

// The procedural textures of the board, the saw materials, the background and the effects, and the
// materials that use them.
class TextureArt {
public:
    static void Write(ContentWriter& out);
};

}  // namespace nf::content
