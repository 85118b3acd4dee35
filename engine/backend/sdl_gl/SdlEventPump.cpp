/*
 * Drains SDL's event queue and forwards each relevant event to the input, the screen or the
 * world's pause state. Pointer positions are first converted to drawable pixels with the origin at
 * the bottom left, using sizes asked from the size source at that moment. The held mouse button
 * and the finger-to-index map persist between events, so moves and releases are passed on only for
 * a press that was seen. Pausing clears both.
 */
#include "engine/backend/sdl_gl/SdlEventPump.h"

#include <SDL2/SDL.h>

#include <set>

#include "engine/backend/sdl_gl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace nf {

// The returned function keeps a reference to the window, so the window must outlive every pump
// that uses it.
SdlEventPump::SizeSource SdlEventPump::SizesOf(const SdlWindow& window) {
    return [&window] {
        Sizes s;
        window.WindowSize(s.windowWidth, s.windowHeight);
        window.DrawableSize(s.drawableWidth, s.drawableHeight);
        return s;
    };
}

// The screen gets its size here, since no resize event need arrive before the first frame.
SdlEventPump::SdlEventPump(SizeSource sizes, World& world, Input& input)
    : m_Sizes(std::move(sizes)), m_World(world), m_Input(input) {
    UpdateScreenSize();
}

Vector2 SdlEventPump::MouseToScreen(int x, int y, int windowWidth, int windowHeight, int drawableWidth,
                                    int drawableHeight) {
    // On a high-density display the two sizes differ: a window 800 wide with a drawable of 1600
    // gives a scale of 2, so x = 10 becomes 21. A zero window size falls back to 1 rather than
    // dividing by zero.
    const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(drawableHeight) - (static_cast<float>(y) + 0.5f) * sy};
}

Vector2 SdlEventPump::TouchToScreen(float x, float y, int drawableWidth, int drawableHeight) {
    return {x * static_cast<float>(drawableWidth), (1.0f - y) * static_cast<float>(drawableHeight)};
}

Vector2 SdlEventPump::MousePoint(int x, int y) const {
    const Sizes s = m_Sizes();
    return MouseToScreen(x, y, s.windowWidth, s.windowHeight, s.drawableWidth, s.drawableHeight);
}

void SdlEventPump::UpdateScreenSize() {
    const Sizes s = m_Sizes();
    Screen::Of(m_World).SetSize(s.drawableWidth, s.drawableHeight);
}

// Acts only on a change, because focus loss and minimizing can both report the same pause. Held
// presses are dropped first, as their releases may never reach a paused app; later moves or
// releases of those fingers find no index and are ignored.
void SdlEventPump::SetPaused(bool paused) {
    if (paused == m_World.applicationPaused()) return;
    if (paused) {
        m_Input.Reset();
        m_TouchIndices.clear();
        m_MouseDown = false;
    }
    m_World.SetApplicationPaused(paused);
}

// Returns the index a finger already holds, or -1 for an unknown finger when allocate is false.
// New fingers fill gaps: with 0 and 1 held, lifting 0 makes the next finger 0 again.
int SdlEventPump::TouchIndex(int64_t fingerId, bool allocate) {
    if (auto it = m_TouchIndices.find(fingerId); it != m_TouchIndices.end()) return it->second;
    if (!allocate) return -1;
    std::set<int> used;
    for (auto& [id, index] : m_TouchIndices) used.insert(index);
    int index = 0;
    while (used.count(index)) ++index;
    m_TouchIndices[fingerId] = index;
    return index;
}

bool SdlEventPump::Pump() {
    // A quit event does not cut the loop short; the rest of the queue is still handled, and m_Quit
    // then stays set for good.
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return !m_Quit;
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_Quit = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                m_Input.InjectBackKey();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends mouse events made from touches; they are skipped here because the
            // finger events already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            m_MouseDown = true;
            m_Input.InjectMouse(TouchPhase::Began, MousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_MouseDown) break;
            m_Input.InjectMouse(TouchPhase::Moved, MousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its amounts with the opposite sign, so they are turned back
            // to one convention.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            m_Input.InjectWheel(MousePoint(x, y), Vector2(event.wheel.x, event.wheel.y) * flip);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_MouseDown)
                break;
            m_MouseDown = false;
            m_Input.InjectMouse(TouchPhase::Ended, MousePoint(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // SDL's copy of the mouse
            const Sizes s = m_Sizes();
            const Vector2 point = TouchToScreen(event.tfinger.x, event.tfinger.y, s.drawableWidth, s.drawableHeight);
            // Only a finger going down may claim an index; a move or release without a known press
            // stops at the check below.
            const int index = TouchIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (index < 0) break;
            // Devices that report no pressure count as a full press.
            const float pressure = event.tfinger.pressure > 0 ? event.tfinger.pressure : 1.0f;
            if (event.type == SDL_FINGERDOWN) {
                m_Input.InjectTouch(index, TouchPhase::Began, point, pressure);
            } else if (event.type == SDL_FINGERMOTION) {
                m_Input.InjectTouch(index, TouchPhase::Moved, point, pressure);
            } else {
                m_Input.InjectTouch(index, TouchPhase::Ended, point, pressure);
                // The index is freed only after the end was injected under it, so the next finger
                // can reuse it.
                m_TouchIndices.erase(event.tfinger.fingerId);
            }
            break;
        }
        default: break;
    }
}

}  // namespace nf

