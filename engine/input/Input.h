#pragma once
// engine/input: the per-world finger and key state the front ends feed and the game reads. Uses
// engine/core.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace nf {

enum class TouchPhase { Began, Moved, Ended, Canceled };

// Where a pointer event came from. The mouse is finger 0 of the touch list and −1 of the paint list.
enum class PointerSource { Touch, Mouse };

// One finger of the touch list as it stands after this frame's poll.
struct Finger {
    int index = 0;
    Vector2 screenPosition{0, 0};      // pixels, origin at the bottom-left
    Vector2 lastScreenPosition{0, 0};  // at the previous poll
    Vector2 startScreenPosition{0, 0};
    Vector2 screenDelta{0, 0};         // screenPosition - lastScreenPosition
    float pressure = 1;
    float age = 0;                     // real seconds since it went down
    bool pressedThisFrame = false;     // went down at this poll
    bool releasedThisFrame = false;    // went up at this poll (listed for this one frame)
    bool active = false;               // held down
    bool startedOverUi = false;        // was over UI when it went down
    bool overUi = false;               // over UI at this poll
    PointerSource source = PointerSource::Touch;
};

// A finger as the mesh-painting package lists it: touches from index 0, the mouse as −1.
struct PaintFinger {
    int index = 0;
    Vector2 screenPosition{0, 0};
    float pressure = 1;
    bool wentDownThisFrame = false;
};

// The touch-input package: front ends and tests inject pointer events at any time; they take effect at
// the next poll (FramePhase::Input). Per finger, one poll applies at most one transition (down or up):
// a down and an up arriving within one frame give a press in that frame and the release in the next,
// so both are seen. A released finger stays listed for the frame of its release. Main thread only.
class Input final : public WorldSystem {
public:
    void Step(FramePhase phase) override;
    // Applies the queued events (what Step(FramePhase::Input) does); `realDelta` ages the fingers.
    void Poll(float realDelta);

    // Event injection (front ends, the automation driver, tests).
    void InjectTouch(int index, TouchPhase phase, Vector2 screenPosition, float pressure = 1);
    void InjectMouse(TouchPhase phase, Vector2 screenPosition);
    void InjectBackKey();
    // A turn of the mouse wheel (notches; y > 0 away from the user) with the pointer at `screenPosition`.
    void InjectWheel(Vector2 screenPosition, Vector2 delta);
    // Drops every finger and queued event (app sent to the background, screen tests).
    void Reset();

    // The touch list, in the order the fingers went down.
    const std::vector<Finger>& fingers() const { return m_Fingers; }
    const Finger* FindFinger(int index) const;
    // Fingers held on the screen now (the engine's raw touch count).
    int touchCount() const;
    // The painting package's list: held touches and the mouse, leaving out fingers that started over UI
    // (made at each poll).
    const std::vector<PaintFinger>& paintFingers() const { return m_PaintFingers; }

    // Wheel turns since the previous poll, in arrival order.
    struct WheelTurn {
        Vector2 screenPosition;
        Vector2 delta;
    };
    const std::vector<WheelTurn>& wheelTurns() const { return m_WheelTurns; }

    // The system back key went down since the previous poll.
    bool backKeyDown() const { return m_BackKeyDown; }
    // True once per press: the first consumer (the screen navigator) takes it.
    bool ConsumeBackKey();

    // Installed by the UI event system: is this screen point over a UI element that blocks rays.
    void SetOverUiQuery(std::function<bool(Vector2)> query) { m_OverUi = std::move(query); }
    bool IsOverUi(Vector2 screenPosition) const { return m_OverUi && m_OverUi(screenPosition); }

private:
    struct Event {
        PointerSource source;
        int index;
        TouchPhase phase;
        Vector2 position;
        float pressure;
    };
    Finger* FindListed(PointerSource source, int index);
    bool Apply(const Event& e);  // false when the event must wait for the next poll
    void Enqueue(PointerSource source, int index, TouchPhase phase, Vector2 position, float pressure);
    void ListPaintFingers();

    std::vector<Finger> m_Fingers;
    // The lists below keep their storage from poll to poll, so a steady frame allocates nothing.
    std::vector<Event> m_Queue;
    std::vector<Event> m_Deferred;
    std::vector<std::pair<PointerSource, int>> m_Blocked;
    std::vector<PaintFinger> m_PaintFingers;
    std::vector<WheelTurn> m_QueuedWheelTurns;
    std::vector<WheelTurn> m_WheelTurns;
    bool m_BackKeyQueued = false;
    bool m_BackKeyDown = false;
    bool m_BackKeyConsumed = false;
    std::function<bool(Vector2)> m_OverUi;
};

}  // namespace nf
