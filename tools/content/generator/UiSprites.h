#pragma once

namespace nf::content {

class ContentWriter;

// The HUD's sprites under Textures/UI: rounded panels and bars (sliced), key, gear, hand, gem, and the
// two states of the switch.
class UiSprites {
public:
    static void Write(ContentWriter& out);
};

}  // namespace nf::content
