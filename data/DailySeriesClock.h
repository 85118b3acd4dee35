#pragma once
#include <chrono>

#include "data/CollectionProgress.h"
#include "data/UserData.h"

namespace nf {

// The daily series clock: one more daily collection opens per local calendar day of play, at the
// first hub visit at or after nextDailyOpenTime; days away are not made up. Changes memory only.
class DailySeriesClock {
public:
    // Openings are at least this far apart; nextDailyOpenTime is never further than this ahead.
    static constexpr std::chrono::days kUnlockInterval{1};

    // The unlock step: when the local clock has reached nextDailyOpenTime and not every daily
    // collection is open, opens one more and moves nextDailyOpenTime to the coming midnight.
    // True when a collection has just opened.
    static bool UnlockStep(UserData& data);
    // A nextDailyOpenTime more than one interval after `now` was set under a clock that has since been
    // set back (a phone that booted with a wrong date): it is brought to now plus one interval and
    // logged, so the series is not locked until that date. True when it was.
    static bool MendClockSetBack(UserData& data, LocalTime now);
    // The new-daily signal: with d the daily series' current collection taken before the step, on
    // while d is the newest open collection and unfinished; otherwise on when one has just opened.
    static bool NewDailySignal(const CollectionProgress& currentBeforeStep, const UserData& data, bool justOpened);
    // The hub's use: takes the daily current collection, runs the step and returns the signal.
    static bool UnlockAndSignal(UserData& data);
};

}  // namespace nf
