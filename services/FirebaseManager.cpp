/*
 * Passes events and keys to the analytics SDK behind one atomic flag. Awake starts the dependency
 * check, whose callback stores the app and then raises the flag; the logging methods test it
 * first.
 */
#include "services/FirebaseManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "platform/Platform.h"

namespace nf {

NF_REGISTER_COMPONENT(FirebaseManager)

namespace {
// The acquire pairs with the release store in the callback, so a thread that sees true also sees
// `app` set.
bool Ready() { return FirebaseManager::FirebaseReady.load(std::memory_order_acquire); }
}  // namespace

void FirebaseManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    CheckGooglePlayService();
}

void FirebaseManager::CheckGooglePlayService() {
    IAnalytics& sdk = Platform::Analytics();
    sdk.CheckAndFixDependenciesAsync([&sdk](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            // The flag stays false after a failed check.
            Log::Error("Could not resolve all Firebase dependencies: {}", DependencyStatusName(status));
            return;
        }
        // Taken from the SDK that was checked, and stored before the flag that publishes it.
        app = sdk.DefaultApp();
        FirebaseReady.store(true, std::memory_order_release);
    });
}

void FirebaseManager::LogGameEvent(const std::string& paramName, const std::string& value) {
    LogEvent(GAME_EVENT, paramName, value);
}

void FirebaseManager::SetCustomKey(const std::string& key, const std::string& value) {
    if (Ready()) Platform::Analytics().SetCustomKey(key, value);
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                               const std::string& parameterValue) {
    if (Ready()) Platform::Analytics().LogEvent(name, parameterName, parameterValue);
}

void FirebaseManager::ResetForTests() {
    instance.Reset();
    FirebaseReady.store(false);
    app.reset();
}

}  // namespace nf
