/*
 * Moves a content rect behind a viewport in response to drags, the wheel, setters and its own
 * glide. Each path measures both rects in viewport space with ComputeBounds, works out a delta,
 * lets CalculateOffset correct it where edges matter, and hands it to MoveContent, which changes
 * the anchored position and raises the event. Dragging places the content directly while
 * LateUpdate samples its speed into m_Velocity; after release LateUpdate spends that velocity as a
 * glide or a spring back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace nf {

NF_REGISTER_COMPONENT(ScrollRect)

namespace {

// Slack for rounding in the transformed bounds. It also keeps the divisions by the hidden length
// away from zero.
constexpr float kFitEpsilon = 0.01f;

// The distance shown for a pull past the edge, with the sign of the input. It grows ever more
// slowly and stays below viewSize: a pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100,
// about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (starting at 0), as game engines' SmoothDamp.
float SmoothDamp(float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    // `velocity` carries over between calls while the position restarts at 0, so the caller passes
    // the remaining distance each frame and adds the returned step.
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A rational approximation of exp(-x), which stays between 0 and 1 for a non-negative x, so a
    // long frame does not make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = -target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target: land exactly on it and stop, so that the spring does not
    // swing back.
    if ((target > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// Maps points from the local space of `from` to the local space of `to`, by way of world space.
Affine2D Between(const Transform& from, const Transform& to) {
    return ToAffine2D(to.worldToLocalMatrix() * from.localToWorldMatrix());
}

}  // namespace

void ScrollRect::Fields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("scrollSensitivity", scrollSensitivity);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Forgetting the previous position matters: without it, a move made while disabled could be read
// as speed after enabling again.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_HasPrev = false;
    StopMovement();
}

// False without a view rect or content; callers then leave the content where it is. The corners
// are transformed before the bounds are taken, so scaled or rotated content is measured by its
// enclosing box.
bool ScrollRect::ComputeBounds(Bounds& out) const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    if (!view || !c) return false;
    out.view = view->rect();
    out.content = BoundsOf(nf::Apply(Between(c->transform(), view->transform()), CornersOf(c->rect())));
    return true;
}

Vector2 ScrollRect::CalculateOffset(const Bounds& b, const Vector2& delta) const {
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!AxisEnabled(a)) continue;
        float cmin = b.content.min()[a] + delta[a];
        float cmax = b.content.max()[a] + delta[a];
        float vmin = b.view.min()[a];
        float vmax = b.view.max()[a];
        // Content that fits is aligned to one edge. Larger content is corrected only when a gap
        // shows: with a view of 0..100 and content moved to 20..320, the offset is -20.
        if (b.content.size()[a] <= b.view.size()[a] + kFitEpsilon)
            offset[a] = a == 0 ? vmin - cmin : vmax - cmax;  // rests at the left / top
        else if (cmin > vmin)
            offset[a] = vmin - cmin;
        else if (cmax < vmax)
            offset[a] = vmax - cmax;
    }
    return offset;
}

void ScrollRect::UpdateLayout() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (Canvas* c = own ? own->canvas() : nullptr) c->UpdateLayout();
}

// The share of the hidden length lying before the view's minimum edge. A view of 0..100 over
// content at -50..250 hides 200 and reads 50 / 200 = 0.25.
float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateLayout();
    Bounds b;
    if (!ComputeBounds(b)) return axis == 1 ? 1.0f : 0.0f;
    float hidden = b.content.size()[axis] - b.view.size()[axis];
    if (hidden <= kFitEpsilon) return axis == 1 ? 1.0f : 0.0f;
    return std::clamp((b.view.min()[axis] - b.content.min()[axis]) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float v) {
    UpdateLayout();
    Bounds b;
    if (!ComputeBounds(b)) return;
    float hidden = b.content.size()[axis] - b.view.size()[axis];
    if (hidden <= kFitEpsilon || !std::isfinite(v)) return;
    // The inverse of NormalizedOnAxis: with the view's minimum at 0 and 200 hidden, 0.25 puts the
    // content's minimum at -50.
    float wantedMin = b.view.min()[axis] - std::clamp(v, 0.0f, 1.0f) * hidden;
    Vector2 delta(0);
    delta[axis] = wantedMin - b.content.min()[axis];
    MoveContent(delta);
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    // The axes are applied one after the other, so a change on both raises onValueChanged twice,
    // first with only x moved.
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

void ScrollRect::MoveContent(const Vector2& viewDelta) {
    RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    // A zero delta returns before the event, so LateUpdate can call this with nothing to move and
    // listeners hear nothing.
    if (!c || !view || viewDelta == Vector2(0)) return;
    const Transform* parent = c->transform().parent();
    Vector2 delta = viewDelta;
    // The anchored position is in the parent's space, so the delta is converted. The third
    // component 0 drops the translation: this is a direction, not a point.
    if (parent) delta = Vector2(Between(view->transform(), *parent) * glm::vec3(viewDelta, 0));
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    Bounds b;
    // Measured again after the move so that listeners get the new position. This does not go
    // through NormalizedOnAxis, which would update the canvas layout on each move.
    if (!ComputeBounds(b)) return;
    auto normalized = [&](int a) {
        float hidden = b.content.size()[a] - b.view.size()[a];
        if (hidden <= kFitEpsilon) return a == 1 ? 1.0f : 0.0f;
        return std::clamp((b.view.min()[a] - b.content.min()[a]) / hidden, 0.0f, 1.0f);
    };
    onValueChanged.Invoke(Vector2(normalized(0), normalized(1)));
}

// A press alone stops a glide, before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    const RectTransform* view = viewRect();
    Bounds b;
    // m_Dragging is set only once the pointer has been mapped into the viewport; otherwise OnDrag
    // ignores the gesture.
    if (!isActiveAndEnabled() || !view || !ComputeBounds(b) || !view->ScreenPointToLocalPoint(e.position, m_PointerStart))
        return;
    m_ContentStartMin = b.content.min();
    m_PrevContentMin = b.content.min();
    m_HasPrev = true;
    m_Dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    const RectTransform* view = viewRect();
    Vector2 pointer;
    Bounds b;
    if (!m_Dragging || !view || !ComputeBounds(b) || !view->ScreenPointToLocalPoint(e.position, pointer)) return;
    // Measured from the start of the drag rather than the last event, so rounding does not build
    // up and the content follows the finger again after being held at an edge.
    Vector2 pointerDelta = pointer - m_PointerStart;
    for (int a = 0; a < 2; ++a)
        if (!AxisEnabled(a)) pointerDelta[a] = 0;
    // Where the drag puts the content, then held inside (Clamped) or rubber-banded (Elastic).
    Vector2 delta = m_ContentStartMin + pointerDelta - b.content.min();
    Vector2 offset = CalculateOffset(b, delta);
    delta += offset;
    // `delta` now ends at the edge, and the rubber distance is put back on top. Pulled 100 past
    // the low edge of a 100-unit view, offset is -100 and the content rests about 35.5 past it.
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) delta[a] -= RubberDelta(offset[a], b.view.size()[a]);
    MoveContent(delta);
}

// m_Velocity is kept, as LateUpdate turns it into the glide.
void ScrollRect::OnEndDrag(const PointerEventData&) { m_Dragging = false; }

void ScrollRect::OnScroll(const Vector2&, const Vector2& delta) {
    Bounds b;
    if (!isActiveAndEnabled() || m_Dragging || !ComputeBounds(b)) return;
    StopMovement();
    // Turning the wheel up brings the top into view: the content moves down. Content that fits does
    // not move.
    Vector2 move(0);
    for (int a = 0; a < 2; ++a)
        if (AxisEnabled(a) && b.content.size()[a] > b.view.size()[a] + kFitEpsilon)
            move[a] = -delta[a] * scrollSensitivity;
    // Applies to Elastic as well: the wheel does not stretch past the edges.
    if (movementType != MovementType::Unrestricted) move += CalculateOffset(b, move);
    MoveContent(move);
}

void ScrollRect::LateUpdate() {
    float dt = world().time().unscaledDeltaTime;
    Bounds b;
    if (dt <= 0 || !ComputeBounds(b)) return;
    Vector2 offset = CalculateOffset(b, Vector2(0));
    if (!m_Dragging && (offset != Vector2(0) || m_Velocity != Vector2(0))) {
        Vector2 move(0);
        for (int a = 0; a < 2; ++a) {
            if (!AxisEnabled(a)) {
                m_Velocity[a] = 0;
            } else if (movementType == MovementType::Elastic && offset[a] != 0) {
                // Past an edge the spring takes over with the velocity the glide had, so the
                // change from one to the other is smooth.
                move[a] = SmoothDamp(offset[a], m_Velocity[a], elasticity, dt);
                // Speeds below one unit per second are cut to zero, so the movement ends instead
                // of creeping on.
                if (std::abs(m_Velocity[a]) < 1) m_Velocity[a] = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, which makes the slowdown
                // independent of frame rate: at 0.135, a speed of 1000 falls to 135 in a second.
                m_Velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(m_Velocity[a]) < 1) m_Velocity[a] = 0;
                move[a] = m_Velocity[a] * dt;
            } else {
                m_Velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 clamp = CalculateOffset(b, move);
            // Holds the step at the edge and drops the speed on that axis, so the glide does not
            // keep pushing against it.
            move += clamp;
            for (int a = 0; a < 2; ++a)
                if (clamp[a] != 0) m_Velocity[a] = 0;
        }
        MoveContent(move);
    }
    if (m_Dragging && inertia && ComputeBounds(b) && m_HasPrev) {
        Vector2 newVelocity = (b.content.min() - m_PrevContentMin) / dt;
        // Blending evens out jumpy pointer samples: at dt = 0.02 the new sample weighs 0.2, and
        // from 0.1 seconds up it replaces the old value.
        m_Velocity = glm::mix(m_Velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Recorded last, after this frame's move, so the next difference covers exactly one LateUpdate
    // interval.
    if (ComputeBounds(b)) {
        m_PrevContentMin = b.content.min();
        m_HasPrev = true;
    }
}

}  // namespace nf
