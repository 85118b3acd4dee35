#pragma once
#include "engine/core/Component.h"

namespace nf {

// A marker authored on some models; it has no behaviour.
class UnifyChildrenMaterial final : public Component {
    NF_COMPONENT(UnifyChildrenMaterial)
};

}  // namespace nf
