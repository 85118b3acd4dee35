#include "data/DailySeriesClock.h"

#include <chrono>

namespace nf {

bool DailySeriesClock::UnlockStep(UserData& data) {
    const LocalTime now = LocalClock::Now();
    if (now < data.nextDailyOpenTime) return false;
    if (data.available_daily_collection >= UserData::GetMaxStage(SeriesType::Daily)) return false;
    data.available_daily_collection += 1;
    data.nextDailyOpenTime = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    return true;
}

bool DailySeriesClock::NewDailySignal(const CollectionProgress& currentBeforeStep, const UserData& data,
                                      bool justOpened) {
    if (currentBeforeStep.collection_id == data.available_daily_collection) return !currentBeforeStep.HasCompleted();
    return justOpened;
}

bool DailySeriesClock::UnlockAndSignal(UserData& data) {
    const auto current = data.GetSeries(SeriesType::Daily).GetCurrentCollectionProg();
    const bool justOpened = UnlockStep(data);
    return NewDailySignal(*current, data, justOpened);
}

}  // namespace nf
