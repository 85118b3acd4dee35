/*
 * Reports activations and events to the social SDK, initialising it on demand: when it is not
 * ready, the report is passed to Init as the callback.
 */
#include "services/FacebookManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "platform/Platform.h"

namespace nf {

NF_REGISTER_COMPONENT(FacebookManager)

void FacebookManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    ActivateApp();
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Awake has already activated the app, so the first resume only clears the flag.
    if (skip) {
        skip = false;
        return;
    }
    ActivateApp();
}

void FacebookManager::ActivateApp() {
    ISocial& sdk = Platform::Social();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init([] { Platform::Social().ActivateApp(); });
}

void FacebookManager::LogEvent(const std::string& logEvent, float valueToSum) {
    ISocial& sdk = Platform::Social();
    // The callback may run after this method returns, so it holds its own copies.
    if (sdk.IsInitialized())
        sdk.LogAppEvent(logEvent, valueToSum);
    else
        sdk.Init([logEvent, valueToSum] { Platform::Social().LogAppEvent(logEvent, valueToSum); });
}

void FacebookManager::ResetForTests() { instance.Reset(); }

}  // namespace nf
