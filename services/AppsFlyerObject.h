#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

// Starts the install-attribution SDK. The developer key is a setting of the build
// (Platform::AttributionDeveloperKey), taken when the component starts; it is neither a scene field nor
// ever logged. One instance lives across screen changes; later copies destroy themselves.
class AppsFlyerObject : public Behaviour {
    NF_COMPONENT(AppsFlyerObject)
public:
    // The scene object the attribution SDK sends its callbacks to.
    static constexpr const char* CALLBACK_OBJECT_NAME = "AppsFlyerObject";

    static inline Ref<AppsFlyerObject> instance;

    void Awake() override;
    void Start() override;

    static void ResetForTests();

private:
    std::string m_DevId;
};

}  // namespace nf
