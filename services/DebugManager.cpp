/*
 * Keeps one manager whose object's active state is itself the debug-mode answer: Awake switches
 * the object off outside development builds, and IsDebugMode reads that state back.
 */
#include "services/DebugManager.h"

#include "data/FunctionHelper.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(DebugManager)

bool DebugManager::s_DevelopmentBuild = NF_DEVELOPMENT_BUILD;

void DebugManager::Awake() {
    if (instance && instance.Get() != this) {
        world().Destroy(&gameObject());
    } else {
        instance.Reset(this);
    }
    FunctionHelper::SetRootThenDontDestroy(gameObject());
    if (!IsDevelopmentBuild()) gameObject().SetActive(false);
}

bool DebugManager::IsDebugMode() {
    // With no manager the answer is false, so debug objects stay off.
    const DebugManager* manager = instance.Get();
    return manager && manager->gameObject().activeInHierarchy();
}

void DebugManager::ResetForTests() {
    instance.Reset();
    s_DevelopmentBuild = NF_DEVELOPMENT_BUILD;
}

}  // namespace nf
