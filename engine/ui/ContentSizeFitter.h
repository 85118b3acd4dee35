#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace nf {

enum class FitMode { Unconstrained = 0, PreferredSize = 1 };
template <>
struct EnumNames<FitMode> {
    static constexpr const char* names[] = {"Unconstrained", "PreferredSize"};
};

// Sizes its own rect to its preferred size (a layout group's content, a text's lines), for example a
// scroll view's content that grows with its cards. Applied by the canvas layout pass before the rect's
// own layout group arranges the children.
class ContentSizeFitter final : public Component {
    NF_COMPONENT(ContentSizeFitter)
public:
    void Fields(FieldVisitor& v) override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
};

}  // namespace nf
