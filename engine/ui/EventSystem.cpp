/*
 * Hit-tests fingers and wheel turns against a snapshot of the laid-out UI and passes the results
 * to handler components found by walking up from the hit object. Each finger has a state, kept
 * from press to release, that remembers the pressed object, the drag object and where it went
 * down, so later frames act on those objects rather than on whatever is under the finger by then.
 * The snapshot is captured at most once per frame unless UpdateLayout is called, so input within a
 * frame sees one layout. A separate path lists visible elements as plain records, for finding tap
 * targets by name.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace nf {

namespace {

template <class Handler>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (c->IsAlive() && c->isActiveAndEnabled() && ComponentCast<Handler>::From(c.get())) return true;
    return false;
}

// Starts at the object itself and climbs through its parents, so a press on a label inside a
// button resolves to the button. Null in gives null out, as does a chain without an enabled
// handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls `call` on each enabled handler of the object, as they are when the dispatch starts.
template <class Handler, class Call>
void Dispatch(GameObject* go, Call&& call) {
    if (!go) return;
    // The targets are collected before any call because a handler may add, remove or destroy
    // components, which would upset a loop over the live list. Each reference is resolved again
    // just before its call, so a component destroyed or disabled by an earlier handler is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (ComponentCast<Handler>::From(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*ComponentCast<Handler>::From(c));
}

// The order settles objects with several of these components: a button that also has an image
// reports as Button. An empty result makes VisibleElements leave the object out.
std::string TypeOf(const GameObject& go) {
    if (go.GetComponent<Slider>()) return "Slider";
    if (go.GetComponent<Toggle>()) return "Toggle";
    if (go.GetComponent<Button>()) return "Button";
    if (go.GetComponent<ScrollRect>()) return "ScrollRect";
    if (go.GetComponent<Text>()) return "Text";
    if (go.GetComponent<Image>()) return "Image";
    return {};
}

}  // namespace

EventSystem::EventSystem(World& world) : m_World(world) { InstallQuery(); }

EventSystem::~EventSystem() = default;

void EventSystem::InstallQuery() {
    if (m_QueryInstalled) return;
    Input* input = m_World.GetSystem<Input>();
    if (!input) return;
    // The query stays in Input and captures this, so it also holds a weak token that expires with
    // the event system. The token is tested first; once it has expired the query answers false
    // without touching the destroyed object.
    std::weak_ptr<bool> alive = m_Alive;
    input->SetOverUiQuery([alive, this](Vector2 p) { return !alive.expired() && IsPointerOverUi(p); });
    m_QueryInstalled = true;
}

void EventSystem::UpdateLayout() {
    m_Snapshot.Capture(m_World);
    m_SnapshotFrame = m_World.time().frameCount;
}

void EventSystem::EnsureFresh() {
    if (m_SnapshotFrame != m_World.time().frameCount) UpdateLayout();
}

const UiSnapshot& EventSystem::snapshot() {
    EnsureFresh();
    return m_Snapshot;
}

void EventSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Contacts) return;
    // Tried again at each step because Input may not have existed at construction; once installed,
    // this returns at once.
    InstallQuery();
    EnsureFresh();
    if (const Input* input = m_World.GetSystem<Input>()) {
        ProcessFingers(*input);
        ProcessWheel(*input);
    }
}

void EventSystem::ProcessWheel(const Input& input) {
    for (const Input::WheelTurn& turn : input.wheelTurns()) {
        const UiElement* hit = snapshot().Raycast(turn.screenPosition);
        // A wheel turn over no UI, or with no scroll handler above the hit, leaves the target
        // null, and Dispatch then does nothing.
        GameObject* target = hit ? FindHandlerObject<ScrollHandler>(hit->node.object) : nullptr;
        Dispatch<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(turn.screenPosition, turn.delta); });
    }
}

Graphic* EventSystem::Raycast(const Vector2& screen) {
    const UiElement* hit = snapshot().Raycast(screen);
    return hit ? hit->graphic : nullptr;
}

bool EventSystem::IsPointerOverUi(const Vector2& screen) { return snapshot().Raycast(screen) != nullptr; }

GameObject* EventSystem::FindElementUnder(const Vector2& screen) {
    const UiElement* hit = snapshot().Raycast(screen);
    if (!hit) return nullptr;
    GameObject* handler = FindHandlerObject<PointerHandler>(hit->node.object);
    return handler ? handler : hit->node.object;
}

PointerEventData EventSystem::EventFor(const Finger& f, const PointerState& s) {
    return {f.index, f.screenPosition, f.screenDelta, s.pressPosition};
}

EventSystem::PointerKey EventSystem::KeyOf(const Finger& f) { return {static_cast<int>(f.source), f.index}; }

void EventSystem::ProcessFingers(const Input& input) {
    std::vector<PointerKey>& seen = m_Seen;
    seen.clear();
    for (const Finger& f : input.fingers()) {
        seen.push_back(KeyOf(f));
        auto it = m_Pointers.find(KeyOf(f));
        if (f.pressedThisFrame) {
            // A new press under a key that is still tracked means the earlier release was not
            // seen. The old press is ended first, so its handlers get their up and end-drag calls
            // before the state is replaced.
            if (it != m_Pointers.end()) Cancel(it->second, EventFor(f, it->second));
            PointerState s;
            Press(f, s);
            it = m_Pointers.insert_or_assign(KeyOf(f), s).first;
        }
        if (it == m_Pointers.end()) continue;  // went down before the event system was listening
        if (!f.pressedThisFrame && f.active) Move(f, it->second);
        // Tested separately from the press, so a tap that goes down and up within one frame still
        // gets down, up and click, in that order.
        if (f.releasedThisFrame) {
            Release(f, it->second);
            m_Pointers.erase(it);
        }
    }
    // Ends pointers whose finger Input no longer reports. There is no current position to pass on,
    // so the event carries the press position.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        PointerEventData e;
        e.fingerIndex = it->first.second;
        e.pressPosition = e.position = it->second.pressPosition;
        Cancel(it->second, e);
        it = m_Pointers.erase(it);
    }
}

void EventSystem::Press(const Finger& f, PointerState& s) {
    s.pressPosition = f.screenPosition;
    const UiElement* hit = m_Snapshot.Raycast(f.screenPosition);
    // The state is still stored, with no press or drag object, so a finger that went down off the
    // UI does not start acting on it when it slides over a control.
    if (!hit) return;
    PointerEventData e = EventFor(f, s);
    GameObject* press = FindHandlerObject<PointerHandler>(hit->node.object);
    s.press.Reset(press);
    s.eligibleForClick = true;
    Dispatch<PointerHandler>(press, [&](PointerHandler& h) { h.OnPointerDown(e); });
    GameObject* drag = FindHandlerObject<DragHandler>(hit->node.object);
    s.drag.Reset(drag);
    Dispatch<DragHandler>(drag, [&](DragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Move(const Finger& f, PointerState& s) {
    GameObject* drag = s.drag.Get();
    if (!drag) return;
    PointerEventData e = EventFor(f, s);
    if (!s.dragging) {
        // Measured from the press position, not per frame, so slow movement adds up. With the
        // default threshold of 10, going from (100, 100) to (106, 108) is exactly 10 pixels and
        // begins the drag.
        if (glm::length(f.screenPosition - s.pressPosition) < pixelDragThreshold) return;
        s.dragging = true;
        Dispatch<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(e); });
        // Lets a list scroll when the finger went down on a button inside it. Clearing the press
        // keeps Release from sending a second OnPointerUp. When one object handles both press and
        // drag, the press is kept and can still end in a click.
        if (GameObject* press = s.press.Get(); press && press != drag) {
            Dispatch<PointerHandler>(press, [&](PointerHandler& h) { h.OnPointerUp(e); });
            s.press.Reset();
            s.eligibleForClick = false;
        }
    }
    // The drag object is looked up again because OnBeginDrag or OnPointerUp may have destroyed it.
    // On the frame a drag begins, OnDrag follows OnBeginDrag with the same event.
    if (f.screenDelta != Vector2(0)) Dispatch<DragHandler>(s.drag.Get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(const Finger& f, PointerState& s) {
    PointerEventData e = EventFor(f, s);
    if (GameObject* press = s.press.Get()) {
        Dispatch<PointerHandler>(press, [&](PointerHandler& h) { h.OnPointerUp(e); });
        const UiElement* hit = m_Snapshot.Raycast(f.screenPosition);
        GameObject* under = hit ? FindHandlerObject<PointerHandler>(hit->node.object) : nullptr;
        // The press reference is read again because OnPointerUp may have destroyed the object.
        if (s.eligibleForClick && under == s.press.Get())
            Dispatch<PointerHandler>(under, [&](PointerHandler& h) { h.OnPointerClick(e); });
    }
    if (s.dragging) Dispatch<DragHandler>(s.drag.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
}

// Ends a press without a click. Dispatch ignores null, so this also works when the press was
// already let go to a drag.
void EventSystem::Cancel(PointerState& s, const PointerEventData& e) {
    Dispatch<PointerHandler>(s.press.Get(), [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (s.dragging) Dispatch<DragHandler>(s.drag.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
}

std::vector<UiElementInfo> EventSystem::VisibleElements() {
    // Lays out again even if this frame already has a snapshot, so changes made earlier in the
    // frame are included.
    UpdateLayout();
    std::vector<UiElementInfo> out;
    for (const UiCanvasLayer& layer : m_Snapshot.layers()) {
        Rect screen = layer.canvas->pixelRect();
        Affine2D screenFromCanvas = layer.canvas->screenFromCanvas();
        for (const UiElement& e : layer.elements) {
            GameObject& go = *e.node.object;
            std::string type = TypeOf(go);
            if (type.empty() || !go.activeInHierarchy() || e.node.alpha <= 0) continue;
            const auto* control = go.GetComponent<Selectable>();
            bool scrolls = go.GetComponent<ScrollRect>() != nullptr;
            // Controls and scroll views are listed even without a visible graphic, since they
            // still matter to a caller; anything else needs a graphic that is not fully
            // transparent.
            if (!control && !scrolls && (!e.graphic || e.graphic->drawColor().a <= 0)) continue;
            // The corners go from local to canvas to screen space and are then boxed, so a rotated
            // element reports its enclosing upright rectangle. An element spanning x from -20 to
            // 80 on a canvas that starts at 0 is cut to 0 to 80.
            Rect visible = BoundsOf(Apply(screenFromCanvas * e.node.canvasFromLocal, CornersOf(e.node.rect->rect())))
                               .Intersection(screen);
            if (e.node.clipped) visible = visible.Intersection(BoundsOf(Apply(screenFromCanvas, CornersOf(e.node.clip))));
            if (visible.width <= 0 || visible.height <= 0) continue;
            UiElementInfo info;
            info.object = &go;
            info.canvas = layer.canvas;
            info.name = go.name;
            info.type = type;
            info.rect = visible;
            const Text* label = go.GetComponent<Text>();
            // A control without text of its own takes its label from a text below it, as buttons
            // usually do.
            if (!label && control) label = go.GetComponentInChildren<Text>();
            if (label) {
                info.text = label->PlainText();
                info.textId = label->textId;
            }
            info.interactable = control && control->enabled() && control->IsInteractable() && e.node.blocksRaycasts;
            if (const Toggle* t = go.GetComponent<Toggle>()) info.isOn = t->isOn();
            if (const Slider* s = go.GetComponent<Slider>()) info.value = s->value();
            out.push_back(std::move(info));
        }
    }
    return out;
}

std::optional<UiElementInfo> EventSystem::FindTapTarget(const std::string& name) {
    std::vector<UiElementInfo> all = VisibleElements();
    // Walks backwards because the list is in draw order, so among elements sharing a name the one
    // drawn last wins. Those that are not interactable are passed over, even when they are on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->name == name && it->interactable) return *it;
    return std::nullopt;
}

}  // namespace nf
