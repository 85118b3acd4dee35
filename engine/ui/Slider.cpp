/*
 * Holds a clamped number and mirrors it in the anchors of a fill and a handle. Every change of
 * value at run time goes through Set, which clamps, compares, redraws and then notifies; pointer
 * input gets there by turning the finger's position into a 0..1 share. UpdateVisuals goes the
 * other way, from value to share to anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace nf {

NF_REGISTER_COMPONENT(Slider)

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction);
    v.Field("minValue", m_MinValue);
    v.Field("maxValue", m_MaxValue);
    v.Field("wholeNumbers", m_WholeNumbers);
    v.Field("value", m_Value);
}

void Slider::OnLoaded() {
    // Loaded fields may disagree with each other, so the value is clamped once all are in. This
    // writes m_Value directly and raises no event.
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse order; std::clamp needs them sorted.
    float lo = std::min(m_MinValue, m_MaxValue);
    float hi = std::max(m_MinValue, m_MaxValue);
    // NaN and both infinities become the lower limit.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Whole numbers: the nearest one inside the range (none inside: the clamped value).
    if (m_WholeNumbers && std::ceil(lo) <= std::floor(hi)) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Compared after clamping, so dragging on beyond an end raises no further events.
    if (v == m_Value) return;
    m_Value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_Value);
}

void Slider::SetMinValue(float v) {
    m_MinValue = v;
    Set(m_Value, true);
    // Set returns early when the value stays the same, yet its share of the range has changed: 5
    // in 0..10 sits at 0.5, but in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    float range = m_MaxValue - m_MinValue;
    // Also works with reversed limits: from 10 down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return range == 0 ? 0.0f : std::clamp((m_Value - m_MinValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(std::lerp(m_MinValue, m_MaxValue, std::clamp(t, 0.0f, 1.0f))); }

RectAxis Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? RectAxis::Horizontal
                                                                                                  : RectAxis::Vertical;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    int i = static_cast<int>(axis());
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min(0), max(1);
        Image* image = fill->gameObject().GetComponent<Image>();
        // A Filled image keeps its anchors at the full parent and shows the share by itself;
        // narrowing the rect too would apply the share twice.
        if (image && image->type == ImageType::Filled) {
            image->fillAmount = n;
        } else if (reversed()) {
            // Reversed directions grow from the far end: at 0.25 the fill spans 0.75..1.
            min[i] = 1 - n;
        } else {
            max[i] = n;
        }
        // Anchors are set only when they differ, which spares the rect needless changes.
        if (fill->anchorMin() != min || fill->anchorMax() != max) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min(0), max(1);
        // Both anchors meet in one point along the axis, while across it the handle spans its
        // parent.
        min[i] = max[i] = reversed() ? 1 - n : n;
        if (handle->anchorMin() != min || handle->anchorMax() != max) handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // Anchors are relative to the parent, so the finger is measured against the handle's parent,
    // then the fill's, and last the slider's own rect.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(e.position, local)) return;
    int i = static_cast<int>(axis());
    Rect r = area->rect();
    if (r.size()[i] <= 0) return;
    // In an area of -100..100, a finger at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float t = std::clamp((local[i] - r.min()[i]) / r.size()[i], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

}  // namespace nf
