#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nf {

// Marks a screen's camera as the one that shakes on request. instance is the camera created last and
// reads empty once its object is destroyed.
class CameraScript final : public Component {
    NF_COMPONENT(CameraScript)
public:
    static inline Ref<CameraScript> instance;

    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kShakeStrength = 1.0f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    void Awake() override;
    // A short positional shake of the live camera; nothing without one.
    static void Shake();
};

}  // namespace nf
