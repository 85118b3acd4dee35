#pragma once
#include <functional>
#include <optional>
#include <string>

namespace nf {

// The social SDK: app activation (the app-open report) and app events.
class ISocial {
public:
    virtual ~ISocial() = default;

    virtual bool IsInitialized() const = 0;
    // Initialises the SDK; `onInitComplete` runs once it is initialised (where the SDK calls it).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    // An app event without parameters, with an optional value to sum.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum) = 0;
};

}  // namespace nf
