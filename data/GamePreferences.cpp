/*
 * Passes typed keys on to the shared preferences store, taking the name, and for numbers the
 * default, from the key itself. Setters leave flushing to the caller, except StoreDailyBonus,
 * which saves at once.
 */
#include "data/GamePreferences.h"

#include <string_view>

#include "data/User.h"
#include "engine/core/Preferences.h"

namespace nf {

// User and StoredKeys each spell these two names; the build stops if they drift apart, which would
// otherwise split one value over two keys.
static_assert(std::string_view(User::USER_DATA) == StoredKeys::ProgressDocument.name);
static_assert(std::string_view(User::CLEARED_DATA) == StoredKeys::ClearedData.name);

int GamePreferences::Get(const IntKey& key) { return Preferences::Instance().GetInt(key.name, key.defaultValue); }

float GamePreferences::Get(const FloatKey& key) { return Get(key, key.defaultValue); }

float GamePreferences::Get(const FloatKey& key, float defaultValue) {
    return Preferences::Instance().GetFloat(key.name, defaultValue);
}

// Text keys carry no default of their own, so an absent one reads as empty text.
std::string GamePreferences::Get(const TextKey& key) { return Preferences::Instance().GetString(key.name, ""); }

// Only exactly 1 counts as on; a stored 2 or -1 reads as off.
bool GamePreferences::IsOn(const IntKey& key) { return Get(key) == 1; }

void GamePreferences::Set(const IntKey& key, int value) { Preferences::Instance().SetInt(key.name, value); }

void GamePreferences::Set(const FloatKey& key, float value) { Preferences::Instance().SetFloat(key.name, value); }

void GamePreferences::Set(const TextKey& key, const std::string& value) {
    Preferences::Instance().SetString(key.name, value);
}

void GamePreferences::SetOn(const IntKey& key, bool on) { Set(key, on ? 1 : 0); }

bool GamePreferences::Save() { return Preferences::Instance().Save(); }

void GamePreferences::StoreDailyBonus(int gems) {
    Set(StoredKeys::DailyBonus, gems);
    Save();
}

int GamePreferences::DailyBonus() { return Get(StoredKeys::DailyBonus); }

void GamePreferences::ClearDailyBonus() { Set(StoredKeys::DailyBonus, 0); }

}  // namespace nf
