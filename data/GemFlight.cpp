/*
 * Carries a gem reward from burst to counter: Launch starts the first tween, its completion calls
 * FlyToTarget, and that ends in Land, which pays and destroys the icon. m_Gems holds what is still
 * unpaid.
 */
#include "data/GemFlight.h"

#include <utility>

#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(GemFlight)

void GemFlight::Credit(int gems, GemCounter* target) {
    User::data().AddGems(gems);
    if (target) target->RefreshUI();
    User::Save();
}

void GemFlight::Launch(GemCounter* target, const Vector3& burstOffset, int gems) {
    m_Target.Reset(target);
    m_Gems = gems;
    TransformTweens::LocalMove(transform(), burstOffset, kBurstSeconds).OnComplete([this] { FlyToTarget(); });
}

void GemFlight::FlyToTarget() {
    // The counter may have gone during the burst; the gems are then paid on the spot, without a
    // flight.
    if (!m_Target) {
        Land();
        return;
    }
    TransformTweens::Move(transform(), m_Target->transform().position(), kFlightSeconds)
        .SetDelay(Random::Range(kMinFlightDelay, kMaxFlightDelay))
        .OnComplete([this] { Land(); });
}

void GemFlight::Land() {
    // m_Gems is zeroed before the object is destroyed, so OnDestroy finds 0 and does not pay a
    // second time.
    Credit(std::exchange(m_Gems, 0), m_Target.Get());
    world().Destroy(&gameObject());
}

void GemFlight::OnDestroy() {
    if (int gems = std::exchange(m_Gems, 0); gems > 0) Credit(gems, m_Target.Get());
}

}  // namespace nf
