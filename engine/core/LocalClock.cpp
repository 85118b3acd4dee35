/*
 * Supplies local civil time through one process-wide clock that can be swapped, and converts that
 * time to and from fixed-width ISO text. A read copies the shared pointer under a mutex and then
 * asks that clock for the time. The system clock and the parser both build their results with
 * MakeLocalTime, which carries out-of-range parts over, so the parser has to reject bad dates
 * before calling it.
 */
#include "engine/core/LocalClock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace nf {

namespace {

struct InstalledClock {
    std::mutex mutex;
    std::shared_ptr<LocalClock> clock = std::make_shared<SystemLocalClock>();

    static InstalledClock& Get() {
        static InstalledClock installed;
        return installed;
    }

    // Returns a copy of the pointer, so a clock replaced by Install on another thread stays alive
    // until a running NowLocal() call ends, and that call runs without the mutex held.
    std::shared_ptr<LocalClock> Current() {
        std::lock_guard lock(mutex);
        return clock;
    }
};

// The value of `count` digits at text[pos], or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    // No bounds check here: the caller must have made sure that pos + count lies within the text.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

LocalTime LocalClock::Now() { return InstalledClock::Get().Current()->NowLocal(); }

void LocalClock::Install(std::shared_ptr<LocalClock> clock) {
    InstalledClock& installed = InstalledClock::Get();
    std::lock_guard lock(installed.mutex);
    installed.clock = clock ? std::move(clock) : std::make_shared<SystemLocalClock>();
}

LocalClock& LocalClock::Installed() { return *InstalledClock::Get().Current(); }

LocalTime SystemLocalClock::NowLocal() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return MakeLocalTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

LocalTime EarliestLocalTime() { return MakeLocalTime(1970, 1, 1); }
LocalTime LatestLocalTime() { return MakeLocalTime(9999, 12, 31, 23, 59, 59); }
bool IsInLocalTimeRange(LocalTime t) { return t >= EarliestLocalTime() && t <= LatestLocalTime(); }
std::string LocalTimeRangeText() {
    return "from " + FormatIsoLocalTime(EarliestLocalTime()) + " to " + FormatIsoLocalTime(LatestLocalTime());
}

std::optional<LocalTime> ParseIsoLocalTime(std::string_view text) {
    using namespace std::chrono;
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Must come before MakeLocalTime, which would turn 2023-02-29 into March 1 instead of failing.
    // Years before 1970 still pass; IsInLocalTimeRange is the separate test for those.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return MakeLocalTime(y, mo, d, h, mi, s);
}

std::string FormatIsoLocalTime(LocalTime t) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is never negative: one second before 1970
    // gives 1969-12-31 and 23:59:59.
    const local_days dayStart = floor<days>(t);
    const year_month_day date{dayStart};
    const hh_mm_ss<seconds> clock{t - dayStart};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// Out-of-range parts carry over (month 13 is January of the next year, day 0 the last of the month
// before), as with mktime.
LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const int monthIndex = month - 1;
    // Division truncates towards zero, hence the - 11 for negative indices: month 0 has index -1,
    // carry -12 / 12 = -1 and becomes month 12 of the previous year.
    const int yearCarry = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const int monthInYear = monthIndex - yearCarry * 12 + 1;
    const local_days firstOfMonth{std::chrono::year{year + yearCarry} /
                                  std::chrono::month{static_cast<unsigned>(monthInYear)} / 1};
    return LocalTime{firstOfMonth + days{day - 1}} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace nf
