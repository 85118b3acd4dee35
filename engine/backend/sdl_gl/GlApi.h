#pragma once
// The OpenGL entry points for every GL file of this backend: libepoxy's loader on the desktop, the
// OpenGL ES 3.0 headers (WebGL 2) in the browser.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace nf {

// True for desktop OpenGL, false for OpenGL ES (WebGL 2 in the browser).
bool GlIsDesktop();
// The context's version, major × 10 + minor (33 for OpenGL 3.3, 30 for OpenGL ES 3.0).
int GlVersion();

}  // namespace nf
