#pragma once
#include "engine/core/Component.h"

namespace nf {

// Overrides what a layout group sees of an element: left out entirely, or a preferred size of its own
// (negative: not overridden).
class LayoutElement final : public Component {
    NF_COMPONENT(LayoutElement)
public:
    void Fields(FieldVisitor& v) override;

    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace nf
