/*
 * Splits the local clock's reading into a date and a time text at start, and keeps the first
 * launch's date in the preferences.
 */
#include "data/TimeManager.h"

#include "data/DateTimeText.h"
#include "data/GamePreferences.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Singleton.h"

namespace nf {

NF_REGISTER_COMPONENT(TimeManager)

void TimeManager::Awake() {
    ClaimPersistentInstance(instance, *this);
}

void TimeManager::Start() {
    getTime();
}

void TimeManager::getTime() {
    const std::string now = DateTimeText::Format(LocalClock::Now());
    // The first space divides the text and belongs to neither half.
    const std::size_t space = now.find(' ');
    _currentDate = now.substr(0, space);
    _currentTime = now.substr(space + 1);

    // Later launches return here, so the stored first date is not overwritten.
    if (GamePreferences::Get(StoredKeys::HasPlayed) != 0) {
        _firstLoginDate = GamePreferences::Get(StoredKeys::FirstLoginDate);
        return;
    }
    _firstLoginDate = _currentDate;
    GamePreferences::Set(StoredKeys::HasPlayed, 1);
    GamePreferences::Set(StoredKeys::FirstLoginDate, _firstLoginDate);
}

}  // namespace nf
