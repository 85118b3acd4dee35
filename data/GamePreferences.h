#pragma once
#include <string>

#include "data/StoredKeys.h"

namespace nf {

// The one reader and writer of the game's keys (StoredKeys) in the preferences store. A write changes
// the store in memory; Save() flushes it to its file. The progress document itself is User's.
class GamePreferences {
public:
    static int Get(const IntKey& key);
    static float Get(const FloatKey& key);
    // The stored float, or `defaultValue` while the key is absent.
    static float Get(const FloatKey& key, float defaultValue);
    static std::string Get(const TextKey& key);
    // Whether the integer stored under `key` is 1.
    static bool IsOn(const IntKey& key);

    static void Set(const IntKey& key, int value);
    static void Set(const FloatKey& key, float value);
    static void Set(const TextKey& key, const std::string& value);
    // Writes 1 or 0.
    static void SetOn(const IntKey& key, bool on);

    // Flushes the store; false (the store logs why) when it could not be written.
    static bool Save();

    // The bonus offer's hand-off to the hub: the offer stores the gems it won and flushes at once (the
    // hub may pay them only after a restart); a daily hub reads them when it regains focus, pays them
    // and then clears them (flushed with the next save).
    static void StoreDailyBonus(int gems);
    static int DailyBonus();
    static void ClearDailyBonus();
};

}  // namespace nf
