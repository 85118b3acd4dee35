#pragma once
#include <string>

#include "engine/core/LocalClock.h"

namespace nf {

// A notification to show at a local time. Options left out are off (no auto-cancel, no repeat, no group,
// no timestamp, no extra data).
struct LocalNotification {
    std::string title;
    std::string text;
    LocalTime fireTime{};
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace nf
