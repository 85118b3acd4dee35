#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nf {

// Local civil time in whole seconds (no time zone attached).
using LocalTime = std::chrono::local_time<std::chrono::seconds>;

// The local wall clock (daily series, reminders). Real on the desktop, settable in tests and by the
// driver. The game reads it through LocalClock::Now().
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime NowLocal() const = 0;

    static LocalTime Now();
    // Installs the process-wide clock (null restores the system clock).
    static void Install(std::shared_ptr<LocalClock> clock);
    static LocalClock& Installed();
};

class SystemLocalClock final : public LocalClock {
public:
    LocalTime NowLocal() const override;
};

class ManualLocalClock final : public LocalClock {
public:
    explicit ManualLocalClock(LocalTime start) : m_Now(start) {}
    LocalTime NowLocal() const override { return m_Now; }
    void Set(LocalTime t) { m_Now = t; }
    void Advance(std::chrono::seconds s) { m_Now += s; }

private:
    LocalTime m_Now;
};

// The span of dates the game keeps and writes: years 1970 to 9999 (four-digit years; a stored date
// outside it would not be read back).
LocalTime EarliestLocalTime();  // 1970-01-01T00:00:00
LocalTime LatestLocalTime();    // 9999-12-31T23:59:59
bool IsInLocalTimeRange(LocalTime t);
std::string LocalTimeRangeText();  // "from 1970-01-01T00:00:00 to 9999-12-31T23:59:59"

// "YYYY-MM-DDTHH:MM:SS"
std::optional<LocalTime> ParseIsoLocalTime(std::string_view text);
std::string FormatIsoLocalTime(LocalTime t);
LocalTime MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace nf
