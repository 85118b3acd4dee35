#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Math.h"

union SDL_Event;

namespace nf {

class Input;
class SdlWindow;
class World;

// Turns SDL events into the engine's: the left mouse button is the one finger, touches are fingers
// (lowest free index first), Escape and the Android back key are the back key, a resize sets the
// screen size, focus loss and regain pause and resume the app, closing the window quits.
class SdlEventPump {
public:
    // The window's size in mouse units and its drawable size in pixels.
    struct Sizes {
        int windowWidth = 0;
        int windowHeight = 0;
        int drawableWidth = 0;
        int drawableHeight = 0;
    };
    using SizeSource = std::function<Sizes()>;
    static SizeSource SizesOf(const SdlWindow& window);

    SdlEventPump(SizeSource sizes, World& world, Input& input);

    // Handles every pending event; false once the window was closed.
    bool Pump();
    void Handle(const SDL_Event& event);
    bool quitRequested() const { return m_Quit; }
    // Pauses (dropping the fingers down) or resumes the app, as focus loss and regain do.
    void SetPaused(bool paused);

    // A mouse point (window units, origin top-left) as a screen point (pixels, origin bottom-left,
    // the centre of the pixel under the pointer).
    static Vector2 MouseToScreen(int x, int y, int windowWidth, int windowHeight, int drawableWidth,
                                 int drawableHeight);
    // A touch point (0..1 over the window, origin top-left) as a screen point.
    static Vector2 TouchToScreen(float x, float y, int drawableWidth, int drawableHeight);

private:
    void UpdateScreenSize();
    Vector2 MousePoint(int x, int y) const;
    int TouchIndex(int64_t fingerId, bool allocate);

    SizeSource m_Sizes;
    World& m_World;
    Input& m_Input;
    std::map<int64_t, int> m_TouchIndices;
    bool m_MouseDown = false;
    bool m_Quit = false;
};

}  // namespace nf
