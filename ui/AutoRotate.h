#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "ui/RotationSpace.h"

namespace nf {

// Turns its object about axisRotate by rotateSpeed × the time scale degrees every frame: the angle is per
// frame, so the turning speed follows the frame rate, and a time scale of 0 stops it.
class AutoRotate final : public Behaviour {
    NF_COMPONENT(AutoRotate)
public:
    void Fields(FieldVisitor& v) override;
    void Update() override;

    float rotateSpeed = 2;
    Vector3 axisRotate{0, 1, 0};
    RotationSpace relativeSpace = RotationSpace::World;
};

}  // namespace nf
