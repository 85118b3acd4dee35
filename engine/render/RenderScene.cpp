#include "engine/render/RenderScene.h"

#include "engine/render/ParticleSystem.h"

namespace nf {

RenderScene& RenderScene::Of(World& world) {
    if (auto* scene = world.GetSystem<RenderScene>()) return *scene;
    return world.AddSystem<RenderScene>();
}

void RenderScene::Step(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    if (const World* w = ownerWorld()) SimulateParticles(w->time().deltaTime);
}

void RenderScene::SimulateParticles(float seconds) {
    // A system may start or stop others while it steps; walk a snapshot (taken out of its storage while
    // in use, so a nested walk gets its own).
    std::vector<ParticleSystem*> systems = std::move(m_Simulated);
    systems.assign(particleSystems.items().begin(), particleSystems.items().end());
    for (ParticleSystem* ps : systems)
        if (ps->IsAlive()) ps->Simulate(seconds);
    m_Simulated = std::move(systems);
}

}  // namespace nf
