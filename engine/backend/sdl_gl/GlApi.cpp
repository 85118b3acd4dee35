/*
 * Tells which kind of GL context is current and its version, from the version string in the
 * browser and from libepoxy elsewhere.
 */
#include "engine/backend/sdl_gl/GlApi.h"

#include <cstdio>

namespace nf {

#if defined(__EMSCRIPTEN__)
bool GlIsDesktop() { return false; }

int GlVersion() {
    // "OpenGL ES 3.0 (WebGL 2.0 ...)"
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // A null or differently worded string gives 0; "OpenGL ES 3.0" gives 3 * 10 + 0 = 30.
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}
#else
bool GlIsDesktop() { return epoxy_is_desktop_gl(); }

int GlVersion() { return epoxy_gl_version(); }
#endif

}  // namespace nf
