#pragma once

namespace nf {

class PaintableTexture;

// Told after each paint operation on a paintable texture of its object or of an object below it.
class IPaintHandler {
public:
    virtual ~IPaintHandler() = default;
    virtual void HandlePaint(PaintableTexture& texture, bool preview) = 0;
};

}  // namespace nf
