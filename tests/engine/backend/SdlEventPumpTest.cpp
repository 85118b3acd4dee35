/*
 * Feeds hand-made SDL events to the event pump and checks what they do to the input, the world and
 * the screen. An event goes straight to the pump's Handle, so no window or SDL event queue is
 * involved. Pointer and key events become visible in Input after the next Poll, while focus,
 * resize and quit are checked as soon as the event is handled. The helpers fill in just the event
 * fields a test cares about and leave the rest zero.
 */
#include "engine/backend/sdl_gl/SdlEventPump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace nf {
namespace {

// A high-density window: 540×960 in mouse units, 1080×1920 pixels.
class SdlEventPumpTest : public ::testing::Test {
protected:
    // The pump gets a function instead of fixed sizes, so a test can change m_Sizes later and the
    // pump sees the new values.
    SdlEventPumpTest()
        : m_Input(m_World.AddSystem<Input>()),
          m_Pump([this] { return m_Sizes; }, m_World, m_Input) {}

    void Send(SDL_Event e) {
        m_Pump.Handle(e);
    }
    // SDL_Event is a union, so motion and button events must be filled through their own member.
    // The last argument is the device id, which lets a test imitate the mouse events SDL makes
    // from touches.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        Send(e);
    }
    // Touch coordinates are fractions of the window from 0 to 1, counted from the top left, unlike
    // the mouse's window units.
    void Touch(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 0.5f;
        Send(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Send(e);
    }
    void Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Send(e);
    }
    // Null when there is no such finger. The pointer leads into the input's own list, so the tests
    // look the finger up again after a Poll.
    const Finger* Find(PointerSource source, int index) const {
        for (const Finger& f : m_Input.fingers())
            if (f.source == source && f.index == index) return &f;
        return nullptr;
    }

    // The order matters: the input is created inside the world, and the pump takes references to
    // both, so m_World, m_Input and m_Pump must be declared in this sequence.
    SdlEventPump::Sizes m_Sizes{540, 960, 1080, 1920};
    World m_World;
    Input& m_Input;
    SdlEventPump m_Pump;
};

// A mouse position means the centre of its unit, so half is added before scaling: x is (10 + 0.5)
// * 2 = 21 and y is 1920 - (20 + 0.5) * 2 = 1879. Touches are already continuous and get no half:
// (1 - 0.75) * 1920 = 480.
TEST_F(SdlEventPumpTest, PointsBecomePixelsFromTheBottomLeft) {
    EXPECT_EQ(SdlEventPump::MouseToScreen(0, 0, 540, 960, 540, 960), Vector2(0.5f, 959.5f));
    EXPECT_EQ(SdlEventPump::MouseToScreen(539, 959, 540, 960, 540, 960), Vector2(539.5f, 0.5f));
    EXPECT_EQ(SdlEventPump::MouseToScreen(10, 20, 540, 960, 1080, 1920), Vector2(21, 1879));
    EXPECT_EQ(SdlEventPump::TouchToScreen(0.25f, 0.75f, 1080, 1920), Vector2(270, 480));
}

TEST_F(SdlEventPumpTest, TheLeftMouseButtonIsTheFinger) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is no finger
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
    m_Input.Poll(0);
    EXPECT_TRUE(m_Input.fingers().empty());

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    m_Input.Poll(0);
    const Finger* f = Find(PointerSource::Mouse, 0);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->pressedThisFrame);
    EXPECT_EQ(f->screenPosition, Vector2(21, 1879));

    Mouse(SDL_MOUSEMOTION, 30, 40);
    m_Input.Poll(0);
    EXPECT_EQ(Find(PointerSource::Mouse, 0)->screenPosition, Vector2(61, 1839));

    Mouse(SDL_MOUSEBUTTONUP, 30, 40);
    // A released finger is still listed for this one poll, so that game code can see the release.
    m_Input.Poll(0);
    EXPECT_TRUE(Find(PointerSource::Mouse, 0)->releasedThisFrame);
}

TEST_F(SdlEventPumpTest, TouchesTakeTheLowestFreeIndex) {
    Touch(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    Touch(SDL_FINGERDOWN, 99, 0.5f, 0.5f);
    m_Input.Poll(0);
    ASSERT_TRUE(Find(PointerSource::Touch, 0));
    EXPECT_EQ(Find(PointerSource::Touch, 0)->screenPosition, Vector2(270, 480));
    EXPECT_FLOAT_EQ(Find(PointerSource::Touch, 0)->pressure, 0.5f);
    ASSERT_TRUE(Find(PointerSource::Touch, 1));
    EXPECT_EQ(m_Input.touchCount(), 2);

    Touch(SDL_FINGERUP, 77, 0.25f, 0.75f);
    m_Input.Poll(0);
    // The first poll reports the release and the second drops the finger; only then is index 0
    // free for the next touch.
    m_Input.Poll(0);
    Touch(SDL_FINGERDOWN, 55, 0.1f, 0.1f);
    m_Input.Poll(0);
    ASSERT_TRUE(Find(PointerSource::Touch, 0));
    EXPECT_EQ(Find(PointerSource::Touch, 0)->screenPosition, Vector2(108, 1728));
    EXPECT_EQ(Find(PointerSource::Touch, 1)->screenPosition, Vector2(540, 960)) << "the other finger keeps its index";

    // Neither event may add a finger: the count stays at 2, for the touches with ids 55 and 99.
    Touch(SDL_FINGERMOTION, 12345, 0.9f, 0.9f);  // a finger never seen going down
    Touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // SDL's copy of the mouse
    m_Input.Poll(0);
    EXPECT_EQ(m_Input.touchCount(), 2);
}

TEST_F(SdlEventPumpTest, EscapeIsTheBackKeyOncePerPress) {
    Key(SDLK_ESCAPE);
    m_Input.Poll(0);
    EXPECT_TRUE(m_Input.backKeyDown());
    // The held key repeats as further key-down events, told apart by the repeat field; they must
    // not count as new presses.
    Key(SDLK_ESCAPE, 1);  // auto-repeat
    Key(SDLK_a);
    m_Input.Poll(0);
    EXPECT_FALSE(m_Input.backKeyDown());
    // The key code SDL reports for Android's back button, treated like Escape.
    Key(SDLK_AC_BACK);
    m_Input.Poll(0);
    EXPECT_TRUE(m_Input.backKeyDown());
}

TEST_F(SdlEventPumpTest, FocusPausesResizeSetsTheScreenAndCloseQuits) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    m_Input.Poll(0);
    // No Poll follows, so the pause and the dropping of fingers must happen while the event is
    // handled.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(m_World.applicationPaused());
    EXPECT_TRUE(m_Input.fingers().empty()) << "fingers are dropped when the app leaves the screen";
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);  // the release of a press the app no longer knows
    m_Input.Poll(0);
    EXPECT_TRUE(m_Input.fingers().empty());
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(m_World.applicationPaused());

    // The event made by the helper carries no size, so the new screen size can only come from
    // asking the sizes function again.
    m_Sizes = {600, 800, 600, 800};
    Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(Screen::Of(m_World).width(), 600);
    EXPECT_EQ(Screen::Of(m_World).height(), 800);

    EXPECT_FALSE(m_Pump.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(m_Pump.quitRequested());
}

}  // namespace
}  // namespace nf
