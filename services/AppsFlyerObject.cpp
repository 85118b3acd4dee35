#include "services/AppsFlyerObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "platform/Platform.h"

namespace nf {

NF_REGISTER_COMPONENT(AppsFlyerObject)

void AppsFlyerObject::Awake() { ClaimPersistentInstance(instance, *this); }

void AppsFlyerObject::Start() {
    if (instance.Get() != this) return;  // a later copy, destroyed at the end of this frame
    m_DevId = Platform::AttributionDeveloperKey();
    IAttribution& sdk = Platform::Attribution();
    sdk.SetDeveloperKey(m_DevId);
    sdk.Init(m_DevId, CALLBACK_OBJECT_NAME);
}

void AppsFlyerObject::ResetForTests() { instance.Reset(); }

}  // namespace nf
