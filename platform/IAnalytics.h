#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/AnalyticsApp.h"
#include "platform/DependencyStatus.h"

namespace nf {

// The analytics and crash-report SDK.
class IAnalytics {
public:
    using DependencyCheckDone = std::function<void(DependencyStatus)>;

    virtual ~IAnalytics() = default;

    // Starts the asynchronous check-and-fix of the SDK's dependencies. `done` runs once, on a worker
    // thread, with the result.
    virtual void CheckAndFixDependenciesAsync(DependencyCheckDone done) = 0;
    // The default app; null until a dependency check has reported Available.
    virtual std::shared_ptr<const AnalyticsApp> DefaultApp() const = 0;

    // An event with one text parameter.
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
    // A crash-report custom key.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace nf
