#include "data/DailyEventTimer.h"

#include "data/TimeManager.h"
#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(DailyEventTimer)

void DailyEventTimer::Start() {
    TimeManager* manager = TimeManager::instance.Get();
    if (!manager) return;
    // The refresh comes before the dates are copied; without a manager both stay empty.
    manager->getTime();
    m_CurrentDate = manager->getCurrentDateNow();
    m_FirstLoginDate = manager->getFirstLoginDate();
}

}  // namespace nf
