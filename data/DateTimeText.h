#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/LocalClock.h"

namespace nf {

// The text form of local date-times in stored progress and the time manager:
// "MM/dd/yyyy HH:mm:ss" (two-digit month, day, 24-hour hour, minute, second; four-digit year).
class DateTimeText {
public:
    static std::string Format(LocalTime time);
    // "yyyyMMddTHHmmss": a timestamp for names (keys, files).
    static std::string FormatCompact(LocalTime time);
    // Strictly the form above with a valid calendar date and time of day; nullopt otherwise.
    static std::optional<LocalTime> Parse(std::string_view text);
};

}  // namespace nf
