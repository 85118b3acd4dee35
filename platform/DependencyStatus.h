#pragma once
#include <string_view>

namespace nf {

// The outcome of the analytics SDK's check of its dependencies (the services it needs on the device).
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The enumerator's name ("Available", "UnavailableMissing", ...).
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace nf
