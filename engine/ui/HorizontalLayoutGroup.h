#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace nf {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    NF_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Horizontal) {}
};

}  // namespace nf
