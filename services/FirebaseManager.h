#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/AnalyticsApp.h"

namespace nf {

// Analytics events and crash-report keys. Usable once the SDK's dependency check (started at creation,
// completing on a worker thread) succeeded; every call before that, or after a failed check, is
// dropped silently. One instance lives across screen changes; later copies destroy themselves.
class FirebaseManager : public Behaviour {
    NF_COMPONENT(FirebaseManager)
public:
    // Every game event is logged under this name, with one parameter saying what happened.
    static constexpr const char* GAME_EVENT = "game_event_release";

    static inline Ref<FirebaseManager> instance;
    // Set on the worker thread, before FirebaseReady.
    static inline std::shared_ptr<const AnalyticsApp> app;
    static inline std::atomic<bool> FirebaseReady{false};

    void Awake() override;

    // The event GAME_EVENT with the one parameter paramName = value.
    static void LogGameEvent(const std::string& paramName, const std::string& value);
    void SetCustomKey(const std::string& key, const std::string& value);
    // Starts the dependency check of the installed analytics SDK.
    static void CheckGooglePlayService();

    // Forgets the instance and the readiness. Install the test's analytics SDK first, so that a check
    // still running on the SDK being replaced cannot mark the new one ready.
    static void ResetForTests();

private:
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
};

}  // namespace nf
