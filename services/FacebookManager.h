#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

// App activation and app events through the social SDK. Activates the app at creation and on every
// return to the foreground but the first. One instance lives across screen changes; later copies
// destroy themselves.
class FacebookManager : public Behaviour {
    NF_COMPONENT(FacebookManager)
public:
    static inline Ref<FacebookManager> instance;

    // The next return to the foreground is the one that follows start-up and is not reported.
    bool skip = true;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // An app event without parameters; waits for the SDK's initialisation when it is not initialised.
    static void LogEvent(const std::string& logEvent, float valueToSum);

    static void ResetForTests();

private:
    static void ActivateApp();
};

}  // namespace nf
