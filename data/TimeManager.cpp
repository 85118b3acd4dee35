/*
 * Splits the local clock's text into a date and a time, and keeps the first launch's date in the
 * preferences, where a nonzero flag tells later launches to read it back.
 */
#include "data/TimeManager.h"

#include "data/DateTimeText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Preferences.h"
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
    // In "MM/dd/yyyy HH:mm:ss" the space is at index 10, so ten characters go to the date.
    const std::size_t space = now.find(' ');
    _currentDate = now.substr(0, space);
    _currentTime = now.substr(space + 1);

    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(HAS_PLAYED, 0) != 0) {
        _firstLoginDate = preferences.GetString(FIRST_LOGIN_DATE, "");
        return;
    }
    _firstLoginDate = _currentDate;
    preferences.SetInt(HAS_PLAYED, 1);
    preferences.SetString(FIRST_LOGIN_DATE, _firstLoginDate);
}

}  // namespace nf
