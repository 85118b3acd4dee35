#pragma once
#include <memory>
#include <string>

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;

namespace nf {

class Texture2D;

// The game window: resizable, with an OpenGL 3.3 core context (through libepoxy) made current; in the
// browser the canvas, with an OpenGL ES 3.0 (WebGL 2) context.
class SdlWindow {
public:
    // Null with `error` set when SDL, the window or the context cannot be created.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, bool vsync,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Size of the drawable area in pixels (may exceed the window size on high-density screens).
    void DrawableSize(int& width, int& height) const;
    // Size of the window in the units of mouse events.
    void WindowSize(int& width, int& height) const;
    void Swap();
    // The picture the desktop shows for the window (title bar, task switcher).
    void SetIcon(const Texture2D& icon);
    SDL_Window* handle() const { return m_Window; }

private:
    SdlWindow() = default;
    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
};

}  // namespace nf
