#pragma once
// engine/tween: value tweens, sequences of tweens and the eases, run per world by the TweenManager.
// Uses engine/core.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace nf {

// Runs a world's tweens in FramePhase::Tweens: each by the frame's game time, or its real time when
// it ignores the time scale. A tween starts moving in the frame after the one that created it, so a
// tween of d seconds ends exactly d seconds of (its kind of) time after its creation. A tween whose
// target was destroyed is killed silently, without its completion callback.
//
// Add it with world.AddSystem<TweenManager>() or TweenManager::Of(world) (which adds it when
// missing); Tweens.h and TransformTweens.h create tweens through it.
class TweenManager final : public WorldSystem {
public:
    ~TweenManager() override;

    // The world's manager, added on first use.
    static TweenManager& Of(World& world);

    void Step(FramePhase phase) override;
    void OnObjectRemoved(Object& object) override;

    // Starts running `tween` (created in frame `frame`).
    void Add(std::shared_ptr<TweenCore> tween, int frame);
    // One step of every top-level tween (what Step does in FramePhase::Tweens).
    void Advance(float deltaTime, float unscaledDeltaTime, int frame);

    // On every active top-level tween with that target; return how many there were.
    int Kill(const Object* target, bool complete = false);
    int Complete(const Object* target);
    void KillAll();
    // Active top-level tweens (those inside sequences count with their sequence).
    std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> TweensOf(const Object* target) const;

    std::vector<std::shared_ptr<TweenCore>> m_Tweens;
};

}  // namespace nf
