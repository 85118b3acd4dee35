/*
 * Switches its object off at Awake unless debug mode is on; later changes are not followed.
 */
#include "services/DebugSwitchActive.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "services/DebugManager.h"

namespace nf {

NF_REGISTER_COMPONENT(DebugSwitchActive)

void DebugSwitchActive::Awake() {
    if (!DebugManager::IsDebugMode()) gameObject().SetActive(false);
}

}  // namespace nf
