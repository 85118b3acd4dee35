#pragma once
#include "data/GemCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

// One flying gem icon of a gem reward: it bursts out to an offset from where it was created, flies to
// the gem counter and credits its gems when it arrives. An icon destroyed before it arrives (the screen
// is left while gems are in flight) credits its gems then, so gems the game showed are never lost.
class GemFlight : public Behaviour {
    NF_COMPONENT(GemFlight)
public:
    static constexpr float kBurstSeconds = 0.2f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kMinFlightDelay = 0.1f;
    static constexpr float kMaxFlightDelay = 0.5f;

    // Adds the gems, refreshes the counter (when there is one) and saves the progress.
    static void Credit(int gems, GemCounter* target);

    // Tweens the icon's local position to `burstOffset`, then its world position to where the counter
    // is then, after a random delay.
    void Launch(GemCounter* target, const Vector3& burstOffset, int gems);
    void OnDestroy() override;

private:
    void FlyToTarget();
    void Land();

    Ref<GemCounter> m_Target;
    int m_Gems = 0;
};

}  // namespace nf
