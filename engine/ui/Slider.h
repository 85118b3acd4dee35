#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace nf {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue (whole numbers when wholeNumbers), always kept in that range.
// The fill rect's anchors span the value's share of its parent (a Filled image takes it as fillAmount);
// the handle's anchors sit at it. A press or drag on the slider sets the value at the finger.
// onValueChanged is called when the value really changes.
class Slider final : public Selectable, public DragHandler {
    NF_COMPONENT(Slider)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;
    void OnEnable() override;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    bool wholeNumbers() const { return m_WholeNumbers; }
    // Changing the range or rounding re-clamps the value (reported when it changes).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& e);
    RectAxis axis() const;
    bool reversed() const;

    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
};

}  // namespace nf
