/*
 * Opens daily collections one at a time and tells whether a new one should be signalled. The state
 * lives in UserData: the number available, and the time before which no further one opens.
 */
#include "data/DailySeriesClock.h"

#include <algorithm>
#include <chrono>

#include "data/DateTimeText.h"
#include "engine/core/Log.h"

namespace nf {

bool DailySeriesClock::UnlockStep(UserData& data) {
    const LocalTime now = LocalClock::Now();
    // Has to come before the comparison below, or an opening time left far ahead would block
    // unlocking until the clock caught up.
    MendClockSetBack(data, now);
    if (now < data.nextDailyOpenTime) return false;
    if (data.available_daily_collection >= UserData::GetMaxStage(SeriesType::Daily)) return false;
    data.available_daily_collection += 1;
    // Flooring to the day drops the hour, so steps at 09:00 and 23:00 give the same opening time.
    const LocalTime nextMidnight = std::chrono::floor<std::chrono::days>(now) + kUnlockInterval;
    data.nextDailyOpenTime = std::min(nextMidnight, LatestLocalTime());
    return true;
}

bool DailySeriesClock::MendClockSetBack(UserData& data, LocalTime now) {
    const LocalTime latest = std::min(now + kUnlockInterval, LatestLocalTime());
    if (data.nextDailyOpenTime <= latest) return false;
    Log::Warning("Daily series: the next collection was to open at {}, more than a day after now ({}); the clock was "
                 "set back, so it opens at {}",
                 DateTimeText::Format(data.nextDailyOpenTime), DateTimeText::Format(now), DateTimeText::Format(latest));
    data.nextDailyOpenTime = latest;
    return true;
}

bool DailySeriesClock::NewDailySignal(const CollectionProgress& currentBeforeStep, const UserData& data,
                                      bool justOpened) {
    // The available count doubles as the newest id. While the player is on that one, it signals
    // until completed.
    if (currentBeforeStep.collection_id == data.available_daily_collection) return !currentBeforeStep.HasCompleted();
    return justOpened;
}

bool DailySeriesClock::UnlockAndSignal(UserData& data) {
    // Taken before the step: if it is 3 of 3 and the step opens 4, the ids differ and justOpened
    // decides.
    const auto current = data.GetSeries(SeriesType::Daily).GetCurrentCollectionProg();
    const bool justOpened = UnlockStep(data);
    return NewDailySignal(*current, data, justOpened);
}

}  // namespace nf
