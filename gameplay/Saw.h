#pragma once
#include "engine/core/Component.h"

namespace nf {

// The laser side's trigger: touching the stage key collects it and removes the key object.
class Saw final : public Component {
    NF_COMPONENT(Saw)
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace nf
