#pragma once
#include <memory>

#include "engine/host/EngineHost.h"
#include "engine/backend/sdl_gl/DesktopFrontEnd.h"

namespace nf::content {

// What the preview tools draw in: a desktop window (no vsync) attached to an engine host on the shipped
// content at the window's drawable size, with a settable clock and a fixed seed.
class PreviewWindow {
public:
    // Null when the window cannot open, with the reason written to stderr after the tool's name.
    static std::unique_ptr<PreviewWindow> Open(DesktopFrontEnd::Settings window, const char* tool);

    DesktopFrontEnd& desktop() { return *m_Desktop; }
    EngineHost& host() { return *m_Host; }

private:
    std::unique_ptr<DesktopFrontEnd> m_Desktop;
    std::unique_ptr<EngineHost> m_Host;
};

}  // namespace nf::content
