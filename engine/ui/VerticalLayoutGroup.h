#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace nf {

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    NF_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Vertical) {}
};

}  // namespace nf
