/*
 * Turns injected pointer, wheel and back key events into state that holds for one frame. The
 * Inject calls only queue; Poll, run in the Input phase, applies the queue and then derives
 * movement, UI hits and the paint list from the result. A press and a release of the same finger
 * are never applied in one poll, so even a very quick tap shows as pressed in one frame and
 * released in a later one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace nf {

namespace {
// The mouse is finger 0 of the touch list.
constexpr int kMouseTouchIndex = 0;
// The mouse shares index 0 with the first touch in the finger list, so painting gives it -1 to
// keep the two strokes apart.
constexpr int kMousePaintIndex = -1;
}  // namespace

void Input::Step(FramePhase phase) {
    // Uses unscaled time, so a finger's age does not follow the game's time scale; without a world
    // no time passes.
    if (phase == FramePhase::Input) Poll(ownerWorld() ? ownerWorld()->time().unscaledDeltaTime : 0.0f);
}

void Input::Enqueue(PointerSource source, int index, TouchPhase phase, Vector2 position, float pressure) {
    m_Queue.push_back(Event{source, index, phase, position, pressure});
}

void Input::InjectTouch(int index, TouchPhase phase, Vector2 screenPosition, float pressure) {
    Enqueue(PointerSource::Touch, index, phase, screenPosition, pressure);
}

void Input::InjectMouse(TouchPhase phase, Vector2 screenPosition) {
    Enqueue(PointerSource::Mouse, kMouseTouchIndex, phase, screenPosition, 1.0f);
}

void Input::InjectBackKey() { m_BackKeyQueued = true; }

void Input::InjectWheel(Vector2 screenPosition, Vector2 delta) {
    m_QueuedWheelTurns.push_back({screenPosition, delta});
}

// Fingers vanish here without a frame that reports their release. m_Deferred and m_Blocked need no
// clearing, as Poll empties them before use.
void Input::Reset() {
    m_Fingers.clear();
    m_Queue.clear();
    m_QueuedWheelTurns.clear();
    m_WheelTurns.clear();
    m_PaintFingers.clear();
    m_BackKeyQueued = m_BackKeyDown = m_BackKeyConsumed = false;
}

// The pointer leads into m_Fingers and is good only until that list changes.
Finger* Input::FindListed(PointerSource source, int index) {
    for (Finger& f : m_Fingers)
        if (f.source == source && f.index == index) return &f;
    return nullptr;
}

// Ignores the source: when the mouse and touch 0 are both listed, the one pressed first is
// returned. A finger released this frame is still found.
const Finger* Input::FindFinger(int index) const {
    for (const Finger& f : m_Fingers)
        if (f.index == index) return &f;
    return nullptr;
}

// Returns false when the event has to wait for a later poll, and true when it was used or dropped.
bool Input::Apply(const Event& e) {
    Finger* f = FindListed(e.source, e.index);
    switch (e.phase) {
        case TouchPhase::Began:
            if (f && !f->active) return false;  // released at this poll: the new press is next frame's
            if (f) {                            // already held: a repeated press is a move
                f->screenPosition = e.position;
                f->pressure = e.pressure;
                return true;
            }
            {
                Finger n;
                n.index = e.index;
                n.source = e.source;
                n.screenPosition = n.lastScreenPosition = n.startScreenPosition = e.position;
                n.pressure = e.pressure;
                n.pressedThisFrame = true;
                n.active = true;
                // Fixed at the press, unlike overUi, which Poll refreshes. A stroke begun off the
                // UI therefore goes on painting when it crosses a button.
                n.startedOverUi = IsOverUi(e.position);
                m_Fingers.push_back(n);
            }
            return true;
        case TouchPhase::Moved:
            if (f && f->active) {
                f->screenPosition = e.position;
                f->pressure = e.pressure;
            }
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The end of a finger that is not held is dropped, not deferred, so it cannot hold up
            // the queue.
            if (!f || !f->active) return true;
            if (f->pressedThisFrame) return false;  // pressed at this poll: release it at the next
            f->screenPosition = e.position;
            f->active = false;
            f->releasedThisFrame = true;
            return true;
    }
    return true;
}

void Input::Poll(float realDelta) {
    // A released finger stays listed for exactly one frame, so that frame can see
    // releasedThisFrame.
    std::erase_if(m_Fingers, [](const Finger& f) { return f.releasedThisFrame; });
    for (Finger& f : m_Fingers) {
        f.pressedThisFrame = false;
        f.lastScreenPosition = f.screenPosition;
        f.age += realDelta;
    }

    // Events of a finger that must wait keep their order: everything after the first deferred event
    // of that finger waits too.
    if (!m_Queue.empty()) {
        m_Deferred.clear();
        m_Blocked.clear();
        // With Began, Ended, Began of one finger queued together, this poll applies the first
        // press, the next poll the release and the third the second press. Other fingers are not
        // held up.
        for (const Event& e : m_Queue) {
            const auto key = std::make_pair(e.source, e.index);
            const bool blocked = std::find(m_Blocked.begin(), m_Blocked.end(), key) != m_Blocked.end();
            if (blocked || !Apply(e)) {
                if (!blocked) m_Blocked.push_back(key);
                m_Deferred.push_back(e);
            }
        }
        m_Queue.swap(m_Deferred);
    }
    // The turns queued since the last poll become this frame's (the two lists trade their storage).
    m_WheelTurns.swap(m_QueuedWheelTurns);
    // After the swap this list holds last frame's turns, which would come back at the next poll if
    // kept.
    m_QueuedWheelTurns.clear();

    for (Finger& f : m_Fingers) {
        // Taken after all events, so it covers the whole frame: from x 100, moves to 110 and 125
        // give 25.
        f.screenDelta = f.screenPosition - f.lastScreenPosition;
        f.overUi = IsOverUi(f.screenPosition);
    }

    ListPaintFingers();

    // Several presses between two polls count as one, and the key reads as down for a single
    // frame.
    m_BackKeyDown = m_BackKeyQueued;
    m_BackKeyQueued = false;
    m_BackKeyConsumed = false;
}

int Input::touchCount() const {
    return static_cast<int>(std::count_if(m_Fingers.begin(), m_Fingers.end(), [](const Finger& f) { return f.active; }));
}

void Input::ListPaintFingers() {
    m_PaintFingers.clear();
    for (const Finger& f : m_Fingers) {
        // A released finger is already absent in its release frame, so a stroke's end shows only
        // as its index missing from the list.
        if (!f.active || f.startedOverUi) continue;
        PaintFinger p;
        p.index = f.source == PointerSource::Mouse ? kMousePaintIndex : f.index;
        p.screenPosition = f.screenPosition;
        p.pressure = f.pressure;
        p.wentDownThisFrame = f.pressedThisFrame;
        m_PaintFingers.push_back(p);
    }
}

// The first caller in a frame gets true and later ones false, so one press is handled once.
bool Input::ConsumeBackKey() {
    if (!m_BackKeyDown || m_BackKeyConsumed) return false;
    m_BackKeyConsumed = true;
    return true;
}

}  // namespace nf
