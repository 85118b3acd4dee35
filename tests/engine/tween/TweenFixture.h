#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace nf::test {

// A world stepped at 1/8 s (exact in binary, so times add up without rounding) with a tween manager
// and one float to tween.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.125f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }

    Tween TweenValue(float to, float duration) {
        return Tweens::To(world, [this] { return value; }, [this](float v) { value = v; }, to, duration);
    }

    World world{std::make_unique<FixedStepClock>(kStep)};
    TweenManager& manager = world.AddSystem<TweenManager>();
    float value = 0;
};

}  // namespace nf::test
