#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

enum class UiScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
template <>
struct EnumNames<UiScaleMode> {
    static constexpr const char* names[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
};
enum class ScreenMatchMode {
    MatchWidthOrHeight = 0,  // blend of width and height ratios (matchWidthOrHeight: 0 width .. 1 height)
    Expand = 1,              // the smaller ratio: the whole reference area stays visible
    Shrink = 2,              // the larger ratio: the reference area fills the screen
};
template <>
struct EnumNames<ScreenMatchMode> {
    static constexpr const char* names[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
};

// Sets the scale factor of the canvas on the same object. With screen-size scaling the UI is authored
// for `referenceResolution` (1080×1920) and scaled to the screen; the width/height blend is done on a
// logarithmic scale so that halving one side and doubling the other balance out.
class CanvasScaler final : public Component {
    NF_COMPONENT(CanvasScaler)
public:
    void Fields(FieldVisitor& v) override;

    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // for ConstantPixelSize
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    // The factor for a canvas covering `pixelSize`; never zero or negative.
    float ComputeScaleFactor(const Vector2& pixelSize) const;
};

}  // namespace nf
