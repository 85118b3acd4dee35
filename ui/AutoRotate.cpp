/*
 * Turns an object a little each frame, about an axis in its own space or in the world's.
 */
#include "ui/AutoRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(AutoRotate)

void AutoRotate::Fields(FieldVisitor& v) {
    v.Field("rotateSpeed", rotateSpeed);
    v.Field("axisRotate", axisRotate);
    v.Field("relativeSpace", relativeSpace);
}

void AutoRotate::Update() {
    const float degrees = rotateSpeed * world().time().timeScale;
    // A zero axis must be caught here, as normalizing it would divide by zero.
    if (degrees == 0 || glm::length(axisRotate) == 0) return;
    const Quaternion turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axisRotate));
    Transform& t = transform();
    // Multiplying on the right turns about the object's own axis, on the left about the world's.
    if (relativeSpace == RotationSpace::Self)
        t.SetLocalRotation(t.localRotation() * turn);
    else
        t.SetRotation(turn * t.rotation());
}

}  // namespace nf
