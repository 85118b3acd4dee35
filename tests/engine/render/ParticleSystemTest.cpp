/*
 * Steps particle systems by hand in fixed time steps and checks how they emit, age, stop, clear
 * and repeat. Make builds a system with round numbers, Run advances it, and the tests compare
 * particle counts with the playing and emitting flags. Only the last test lets the world's own
 * frames drive the simulation.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace nf {
namespace {

class Particles : public ::testing::Test {
protected:
    ParticleSystem* Make(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        // The object stays inactive while the component is added and set up. On an active object
        // the system would wake at once and start playing before playOnAwake is turned off.
        go->SetActive(false);
        ParticleSystem* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 10;
        ps->startLifetime = {1, 1};
        go->SetActive(true);
        return ps;
    }
    void Run(ParticleSystem* ps, float seconds, float step = 0.05f) {
        // The small margin absorbs rounding in the summed float, so 0.5 seconds in steps of 0.05
        // gives ten steps and not eleven.
        for (float t = 0; t < seconds - 1e-4f; t += step) ps->Simulate(step);
    }
    World world;
};

TEST_F(Particles, RateEmitsWhileEmittingAndParticlesDieOfAge) {
    ParticleSystem* ps = Make("Fx");
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    Run(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    Run(ps, 1.0f);
    EXPECT_EQ(ps->particleCount(), 10);  // one second of lifetime at 10 per second
}

TEST_F(Particles, StopEmittingLetsParticlesFadeThenStops) {
    ParticleSystem* ps = Make("Fx");
    ps->Play();
    Run(ps, 0.5f);
    ps->Stop();
    // Playing lasts as long as live particles remain, while emitting ends with the call to Stop.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5);
    // Now 1.2 seconds in: particles born in the first 0.2 seconds have passed their one second of
    // life, later ones have not. By 1.7 seconds the last one is gone too.
    Run(ps, 0.7f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 5);
    Run(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, StopAndClearActsOnChildrenAtOnce) {
    ParticleSystem* parent = Make("Fx");
    ParticleSystem* child = Make("Sparks", &parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Run(parent, 0.5f);
    Run(child, 0.5f);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(child->isPlaying());
    // The argument keeps the call from reaching children, so the cleared child stays stopped.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, BurstsAndNonLoopingDuration) {
    ParticleSystem* ps = Make("Confetti");
    ps->rateOverTime = 0;
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = {3, 3};
    ps->bursts = {{0, 20}, {0.5f, 5}};
    ps->Play();
    // The burst at time 0 fires inside Play, before the first step.
    EXPECT_EQ(ps->particleCount(), 20);
    Run(ps, 0.6f);
    EXPECT_EQ(ps->particleCount(), 25);
    // At 1.2 seconds the one-second duration is over, but the particles live for 3 seconds and
    // keep the system playing. The second burst, from 0.5, dies at about 3.5, before the last
    // check at 3.7.
    Run(ps, 0.6f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Run(ps, 2.5f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, LoopingRepeatsBurstsEachCycle) {
    ParticleSystem* ps = Make("Pulse");
    ps->rateOverTime = 0;
    ps->duration = 1;
    ps->startLifetime = {10, 10};
    ps->bursts = {{0, 3}};
    ps->Play();
    // Bursts of 3 fall at 0, 1 and 2 seconds, and a lifetime of 10 keeps all 9 alive.
    Run(ps, 2.5f);
    EXPECT_EQ(ps->particleCount(), 9);
}

TEST_F(Particles, WorldSpaceParticlesStayWhereTheyWereBornAndGravityPulls) {
    ParticleSystem* ps = Make("Fx");
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->startSpeed = {0, 0};
    ps->shape = ParticleShape::Point;
    ps->gravityModifier = 1;
    ps->Play();
    Run(ps, 0.1f, 0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    // The particle already exists when the emitter moves, so in world space its x must stay at 0
    // and not follow to 5.
    ps->transform().SetPosition({5, 0, 0});
    Vector3 before = ps->WorldPosition(ps->particles()[0]);
    EXPECT_NEAR(before.x, 0, 1e-5f);
    ps->Simulate(0.1f);
    EXPECT_LT(ps->WorldPosition(ps->particles()[0]).y, before.y);
}

TEST_F(Particles, SameSeedSameParticles) {
    auto positions = [&](const std::string& name) {
        // Seeding again before each run restarts the random sequence, so both systems draw the
        // same numbers.
        Random::Seed(42);
        ParticleSystem* ps = Make(name);
        ps->Play();
        Run(ps, 0.3f);
        std::vector<Vector3> out;
        for (const Particle& p : ps->particles()) out.push_back(p.velocity);
        return out;
    };
    EXPECT_EQ(positions("A"), positions("B"));
}

TEST_F(Particles, PlayOnAwakeAndTheFrameStep) {
    ParticleSystem* ps = world.CreateGameObject("Auto")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 30; ++i) world.Frame();  // half a second at 60 frames per second
    EXPECT_EQ(ps->particleCount(), 5);
    // Deactivating drops the live particles and also takes the system off the render scene's list.
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(RenderScene::Of(world).particleSystems.empty());
}

}  // namespace
}  // namespace nf
