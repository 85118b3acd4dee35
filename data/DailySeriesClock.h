#pragma once
#include "data/CollectionProgress.h"
#include "data/UserData.h"

namespace nf {

// The daily series clock: one more daily collection opens per local calendar day of play, at the
// first hub visit at or after nextDailyOpenTime; days away are not made up. Changes memory only.
class DailySeriesClock {
public:
    // The unlock step: when the local clock has reached nextDailyOpenTime and not every daily
    // collection is open, opens one more and moves nextDailyOpenTime to the coming midnight.
    // True when a collection has just opened.
    static bool UnlockStep(UserData& data);
    // The new-daily signal: with d the daily series' current collection taken before the step, on
    // while d is the newest open collection and unfinished; otherwise on when one has just opened.
    static bool NewDailySignal(const CollectionProgress& currentBeforeStep, const UserData& data, bool justOpened);
    // The hub's use: takes the daily current collection, runs the step and returns the signal.
    static bool UnlockAndSignal(UserData& data);
};

}  // namespace nf
