/*
 * Turns the object behind spin a little further each frame, by an angle scaled with the frame's
 * game time.
 */
#include "engine/host/EngineTestController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(EngineTestController)

void EngineTestController::Fields(FieldVisitor& v) {
    v.Field("spin", spin);
    v.Field("degreesPerSecond", degreesPerSecond);
}

void EngineTestController::Update() {
    if (Transform* t = spin.Get()) {
        const float degrees = degreesPerSecond * world().time().deltaTime;
        // Multiplying from the left turns it about the fixed vertical axis, even when the object
        // is tilted.
        t->SetRotation(glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)) * t->rotation());
    }
}

}  // namespace nf
