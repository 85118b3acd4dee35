#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/UiEvent.h"

namespace nf {

enum class MovementType {
    Unrestricted = 0,
    Elastic = 1,  // may be pulled past the edges, springs back
    Clamped = 2,  // never leaves the viewport's edges
};
template <>
struct EnumNames<MovementType> {
    static constexpr const char* names[] = {"Unrestricted", "Elastic", "Clamped"};
};

// A scroll view: `content` moves inside `viewport` (this object's rect when unset) as a finger drags
// it, along the enabled axes, and glides on after release (inertia, slowed by decelerationRate per
// second; real time).
//
// Normalized position per axis runs 0..1 and is clamped: vertically 1 is the top and 0 the bottom,
// horizontally 0 is the left and 1 the right. Content no larger than the viewport along an axis has
// nothing to scroll: it rests at the start (top, left), the position reads 1 (vertical) or 0
// (horizontal), and setting it changes nothing. Reading or setting it first brings the canvas layout up
// to date, so content filled in the same frame counts. onValueChanged reports the normalized position
// whenever the content moves.
//
// The mouse wheel moves the content too: scrollSensitivity viewport units per notch, held inside the
// viewport's edges, stopping any glide.
class ScrollRect final : public Behaviour, public DragHandler, public ScrollHandler {
    NF_COMPONENT(ScrollRect)
public:
    void Fields(FieldVisitor& v) override;
    void OnDisable() override;
    void LateUpdate() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 90;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

    // Viewport units per second.
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(const Vector2& v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = Vector2(0); }
    bool isDragging() const { return m_Dragging; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const Vector2& screenPosition, const Vector2& delta) override;

private:
    // The viewport's rect and the content's bounds, both in the viewport's space.
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool ComputeBounds(Bounds& out) const;
    // How far the content (moved by `delta`, viewport space) must move to rest inside the viewport.
    Vector2 CalculateOffset(const Bounds& b, const Vector2& delta) const;
    bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float v);
    // Moves the content by a viewport-space delta.
    void MoveContent(const Vector2& viewDelta);
    void UpdateLayout() const;

    bool m_Dragging = false;
    Vector2 m_PointerStart{0};       // viewport space
    Vector2 m_ContentStartMin{0};    // content bounds' minimum at the drag start, viewport space
    Vector2 m_Velocity{0};
    Vector2 m_PrevContentMin{0};
    bool m_HasPrev = false;
};

}  // namespace nf
