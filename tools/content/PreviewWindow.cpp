/*
 * Opens a window and then builds an engine host for it, in that order because the host's settings
 * take the window's drawable size.
 */
#include "tools/content/PreviewWindow.h"

#include <iostream>

namespace nf::content {

std::unique_ptr<PreviewWindow> PreviewWindow::Open(DesktopFrontEnd::Settings window, const char* tool) {
    window.vsync = false;
    std::string error;
    auto preview = std::make_unique<PreviewWindow>();
    preview->m_Desktop = DesktopFrontEnd::Open(window, error);
    if (!preview->m_Desktop) {
        std::cerr << tool << ": " << error << "\n";
        return nullptr;
    }
    EngineHostSettings settings;
    settings.contentDir = NF_CONTENT_DIR;
    settings.seed = 1;
    settings.settableClock = true;
    preview->m_Desktop->DrawableSize(settings.screenWidth, settings.screenHeight);
    // The settings are moved away here, so they have to be complete by now.
    preview->m_Host = std::make_unique<EngineHost>(std::move(settings));
    preview->m_Desktop->Attach(*preview->m_Host);
    return preview;
}

}  // namespace nf::content
