/*
 * Owns the SDL video subsystem, the window and its GL context as one unit. Open acquires them in
 * that order and the destructor releases them in reverse; GL objects made by other classes have to
 * be deleted while this window still exists.
 */
#include "engine/backend/sdl_gl/SdlWindow.h"

#include <SDL2/SDL.h>
#include "engine/backend/sdl_gl/GlApi.h"

#include "engine/render/Texture2D.h"

namespace nf {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, bool vsync,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("window: SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    // Created only after SDL video has started, because the destructor shuts it down. From here
    // each early return destroys the object, which frees whatever was made so far.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
#if defined(__EMSCRIPTEN__)
    // WebGL 2.
    constexpr int kMinor = 0, kProfile = SDL_GL_CONTEXT_PROFILE_ES;
    const char* const kContextName = "OpenGL ES 3.0";
#else
    constexpr int kMinor = 3, kProfile = SDL_GL_CONTEXT_PROFILE_CORE;
    const char* const kContextName = "OpenGL 3.3 core";
#endif
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window->m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_Window) {
        error = std::string("window: cannot open a ") + std::to_string(width) + "x" + std::to_string(height) +
                " OpenGL window: " + SDL_GetError();
        return nullptr;
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (!window->m_Context) {
        error = std::string("window: no ") + kContextName + " context: " + SDL_GetError();
        return nullptr;
    }
    // The version is compared as major × 10 + minor: 33 on the desktop, 30 in the browser. It can
    // be asked only once a context is current.
    if (GlVersion() < 30 + kMinor) {
        error = "window: OpenGL " + std::to_string(GlVersion()) + " is too old, " + kContextName + " is needed";
        return nullptr;
    }
    // The swap interval applies to the current context, hence after its creation.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return window;
}

SdlWindow::~SdlWindow() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_Window, &width, &height); }

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(m_Window, &width, &height); }

// The back buffer's contents are undefined after a swap, so a Screenshot::Capture belongs before
// it.
void SdlWindow::Swap() { SDL_GL_SwapWindow(m_Window); }

void SdlWindow::SetIcon(const Texture2D& icon) {
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which lets the rows below
    // be written as Color32.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    // The window then keeps the icon it had.
    if (!surface) return;
    // Texture rows run bottom-up, a surface's top-down.
    auto* rows = static_cast<unsigned char*>(surface->pixels);
    for (int y = 0; y < icon.height(); ++y) {
        // Steps by pitch, in bytes, because a surface's rows may be padded beyond width × 4.
        auto* row = reinterpret_cast<Color32*>(rows + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < icon.width(); ++x) row[x] = icon.GetPixel32(x, icon.height() - 1 - y);
    }
    SDL_SetWindowIcon(m_Window, surface);
    // SDL keeps its own converted copy of the icon, so the surface can go at once.
    SDL_FreeSurface(surface);
}

}  // namespace nf
