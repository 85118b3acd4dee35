#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace nf {

// Refreshes the time manager when it starts and keeps the current and first-launch dates.
class DailyEventTimer : public Behaviour {
    NF_COMPONENT(DailyEventTimer)
public:
    void Start() override;
    // Bound to the daily button of the layout; pressing it has no effect.
    void OnButtonDaily() {}

    const std::string& currentDate() const { return m_CurrentDate; }
    const std::string& firstLoginDate() const { return m_FirstLoginDate; }

private:
    std::string m_CurrentDate;
    std::string m_FirstLoginDate;
};

}  // namespace nf
