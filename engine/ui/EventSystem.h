#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiElementInfo.h"
#include "engine/ui/UiSnapshot.h"

namespace nf {

class Input;
struct Finger;

// Routes fingers to the UI. Add it after Input: world.AddSystem<EventSystem>(world). It installs the
// "over UI" query into Input (a finger over a graphic that takes touches is over UI; one under a canvas
// group that does not block rays is not) and, in FramePhase::Contacts (after Input's poll, before
// Start and Update), for every finger of Input:
//   down  — the topmost graphic hit (topmost canvas, then last in hierarchy order) decides: its nearest
//           object with a pointer handler gets OnPointerDown, its nearest object with a drag handler
//           OnInitializePotentialDrag;
//   move  — past pixelDragThreshold the drag begins (OnBeginDrag, then OnDrag on each move); a press on
//           another object than the drag's is let go then (OnPointerUp, and no click);
//   up    — OnPointerUp, then OnPointerClick when the finger lifts over the object it went down on,
//           then OnEndDrag;
// and each wheel turn of Input to the nearest object with a scroll handler above the graphic under it.
// Handlers are the enabled components of that object implementing PointerHandler or DragHandler.
//
// The layout of every canvas is brought up to date once a frame, at the first query (Input's poll) or
// at the step; UpdateLayout() does it again after UI changes within a frame (the driver, tools).
class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem() override;

    void Step(FramePhase phase) override;

    float pixelDragThreshold = 10;

    void UpdateLayout();
    const UiSnapshot& snapshot();

    // The topmost graphic taking touches at a screen point (pixels, origin bottom-left).
    Graphic* Raycast(const Vector2& screen);
    bool IsPointerOverUi(const Vector2& screen);
    // The element a press at the point would reach: the hit graphic's nearest object with a pointer
    // handler, else the hit graphic's object; null over no UI.
    GameObject* FindElementUnder(const Vector2& screen);
    // Every visible element (active, not fully transparent, on screen and inside its masks) that has a
    // graphic or is a control, canvases in draw order.
    std::vector<UiElementInfo> VisibleElements();
    // The visible interactable element named `name` on the topmost canvas that has one.
    std::optional<UiElementInfo> FindTapTarget(const std::string& name);

private:
    struct PointerState {
        Ref<GameObject> press;
        Ref<GameObject> drag;
        Vector2 pressPosition{0};
        bool dragging = false;
        bool eligibleForClick = false;
    };
    void EnsureFresh();
    void InstallQuery();
    void ProcessFingers(const Input& input);
    void Press(const Finger& f, PointerState& s);
    void Move(const Finger& f, PointerState& s);
    void Release(const Finger& f, PointerState& s);
    void ProcessWheel(const Input& input);
    void Cancel(PointerState& s, const PointerEventData& e);
    static PointerEventData EventFor(const Finger& f, const PointerState& s);

    World& m_World;
    UiSnapshot m_Snapshot;
    int m_SnapshotFrame = -1;
    bool m_QueryInstalled = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    // By (PointerSource, finger index): the mouse and a touch may both be finger 0.
    using PointerKey = std::pair<int, int>;
    static PointerKey KeyOf(const Finger& f);
    std::map<PointerKey, PointerState> m_Pointers;
    std::vector<PointerKey> m_Seen;  // ProcessFingers' storage
};

}  // namespace nf
