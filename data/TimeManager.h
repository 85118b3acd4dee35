#pragma once
#include <string>

#include "data/StoredKeys.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

// Keeps the current local date and time as texts and records the date of the first launch
// ("HasPlayed", "FirstLoginDate"). One instance lives across screen changes; later copies destroy
// themselves.
class TimeManager : public Behaviour {
    NF_COMPONENT(TimeManager)
public:
    static constexpr const char* HAS_PLAYED = StoredKeys::HasPlayed.name;
    static constexpr const char* FIRST_LOGIN_DATE = StoredKeys::FirstLoginDate.name;

    static inline Ref<TimeManager> instance;

    void Awake() override;
    void Start() override;

    // Refreshes the date and time texts from the local clock; on the first launch stores its date
    // (written, not flushed).
    void getTime();
    const std::string& getCurrentDateNow() const { return _currentDate; }
    const std::string& getCurrentTimeNow() const { return _currentTime; }
    const std::string& getFirstLoginDate() const { return _firstLoginDate; }

private:
    std::string _currentDate;  // "MM/dd/yyyy"
    std::string _currentTime;  // "HH:mm:ss"
    std::string _firstLoginDate;
};

}  // namespace nf
