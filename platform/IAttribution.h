#pragma once
#include <string>

namespace nf {

// The install-attribution SDK.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDeveloperKey(const std::string& developerKey) = 0;
    // Starts attribution; the SDK's callbacks go to the scene object named `callbackObjectName`.
    virtual void Init(const std::string& developerKey, const std::string& callbackObjectName) = 0;
};

}  // namespace nf
