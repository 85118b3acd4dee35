/*
 * Spins the loading icon at a rate independent of the frame rate.
 */
#include "screens/LoadingController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(LoadingController)

void LoadingController::Fields(FieldVisitor& v) {
    v.Field("m_LoadingIcon", m_LoadingIcon);
    v.Field("m_Speed", m_Speed);
}

void LoadingController::Update() {
    // At speed 50, a frame of 0.02 seconds adds 1 degree.
    if (m_LoadingIcon) m_LoadingIcon->Rotate(Vector3(0, 0, m_Speed * world().time().deltaTime));
}

}  // namespace nf
