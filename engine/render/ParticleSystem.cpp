/*
 * Spawns, ages and moves particles, and answers where each one is and how it looks now. PlaySelf
 * starts the clock; Simulate then advances live particles, drops expired ones and adds new ones by
 * rate and by burst, all through Emit, which enforces maxParticles. m_Emitting says whether the
 * system produces new particles by itself, while m_Playing can outlast it until the last particle
 * has died.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"

namespace nf {

NF_REGISTER_COMPONENT(ParticleSystem)

namespace {
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;

float Pick(const Vector2& range) { return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }

// An even z and an even angle cover the sphere evenly; picking both angles evenly would crowd the
// poles.
Vector3 RandomUnitVector() {
    float z = Random::Range(-1.0f, 1.0f), phi = Random::Range(0.0f, 2 * kPi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

void ParticleSystem::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startDelay", startDelay);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("endSize", endSize);
    v.Field("gravityModifier", gravityModifier);
    v.Field("rateOverTime", rateOverTime);
    v.Field("bursts", bursts);
    v.Field("maxParticles", maxParticles);
    v.Field("shape", shape);
    v.Field("shapeAngle", shapeAngle);
    v.Field("shapeRadius", shapeRadius);
    v.Field("simulationSpace", simulationSpace);
    v.Field("useUnscaledTime", useUnscaledTime);
    if (material && !material->resourcePath.empty()) m_MaterialPath.path = material->resourcePath;
    v.Field("material", m_MaterialPath, "Material");
}

void ParticleSystem::OnLoaded() {
    if (m_MaterialPath.empty()) return;
    material = Resources::Load<Material>(m_MaterialPath.path);
}

void ParticleSystem::OnEnable() {
    RenderScene::Of(world()).particleSystems.Add(this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (auto* scene = world().GetSystem<RenderScene>()) scene->particleSystems.Remove(this);
    m_Particles.clear();
    m_Playing = m_Emitting = false;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::PlaySelf() {
    // A system that is still emitting is not restarted. A stopped one with live particles does
    // restart its clock, and keeps those particles.
    if (m_Playing && m_Emitting) return;
    m_Playing = m_Emitting = true;
    m_Time = 0;
    m_DelayLeft = startDelay;
    m_EmitCarry = 0;
    // Bursts at time 0 leave at once, as the system starts.
    if (m_DelayLeft <= 0) EmitBursts(-1, 0);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->m_Emitting = false;
        // Without a clear, live particles leave m_Playing set so that Simulate carries on until
        // they expire.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || ps->m_Particles.empty()) {
            ps->m_Particles.clear();
            ps->m_Playing = false;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->m_Particles.clear();
        if (!ps->m_Emitting) ps->m_Playing = false;
    }
}

Particle ParticleSystem::Spawn() const {
    Particle p;
    Vector3 dir(0, 0, 1), pos(0);
    switch (shape) {
        case ParticleShape::Cone: {
            float cosMax = std::cos(glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)));
            // Drawing the cosine evenly spreads directions evenly over the cone's solid angle; 90
            // degrees gives cosMax = 0, half a sphere.
            float cosT = Random::Range(cosMax, 1.0f), sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
            float phi = Random::Range(0.0f, 2 * kPi);
            dir = {sinT * std::cos(phi), sinT * std::sin(phi), cosT};
            // The square root evens out the disc: half the particles land within 0.71 of the
            // radius, where half the area lies.
            float r = shapeRadius * std::sqrt(Random::value()), a = Random::Range(0.0f, 2 * kPi);
            pos = {r * std::cos(a), r * std::sin(a), 0};
            break;
        }
        case ParticleShape::Sphere:
            dir = RandomUnitVector();
            // The cube root does the same for a volume: half land within 0.79 of the radius.
            pos = dir * (shapeRadius * std::cbrt(Random::value()));
            break;
        case ParticleShape::Point:
            dir = RandomUnitVector();
            break;
    }
    p.velocity = dir * Pick(startSpeed);
    p.position = pos;
    // Converted once at birth, so world-space particles do not follow the object later; local ones
    // are converted on demand in WorldPosition.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.startColor = startColor;
    p.startSize = Pick(startSize);
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-4f, Pick(startLifetime));
    return p;
}

void ParticleSystem::Emit(int count) {
    int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) m_Particles.push_back(Spawn());
    // Simulate ignores a system that is not playing, so particles emitted by hand need this to
    // move.
    if (count > 0 && room > 0) m_Playing = true;
}

// The start is exclusive and the end inclusive, so adjoining steps fire a burst once. Passing -1
// as `from` takes in bursts at time 0.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

// Existing particles move before emission, so new ones stay at age 0 until the next call, and
// expired ones make room first.
void ParticleSystem::Simulate(float seconds) {
    if (!m_Playing || seconds <= 0) return;
    Vector3 gravity(0, -kGravity * gravityModifier, 0);
    if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : m_Particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_Emitting) {
        float dt = seconds;
        if (m_DelayLeft > 0) {
            m_DelayLeft -= dt;
            if (m_DelayLeft > 0) return;
            // Only the part of the step after the delay counts: 0.05 left and a step of 0.1 give
            // dt = 0.05.
            dt = -m_DelayLeft;
            EmitBursts(-1, 0);
        }
        // The floor lets the loop below end even when duration is 0.
        float cycle = std::max(duration, 1e-3f);
        float from = m_Time, to = m_Time + dt;
        // The fraction carries over: rate 10 and dt 0.25 give 2.5, so 2 leave now and 3 next time.
        m_EmitCarry += rateOverTime * dt;
        int n = static_cast<int>(m_EmitCarry);
        m_EmitCarry -= static_cast<float>(n);
        Emit(n);
        // One pass per finished cycle. With a looping cycle of 1, from = 0.9 and to = 1.1, bursts
        // fire for (0.9, 1], then at 0, and after the loop for (0, 0.1].
        while (to >= cycle) {
            EmitBursts(from, cycle);
            if (!looping) {
                m_Time = cycle;
                m_Emitting = false;
                break;
            }
            from = 0;
            to -= cycle;
            EmitBursts(-1, 0);
        }
        if (m_Emitting) {
            EmitBursts(from, to);
            m_Time = to;
        }
    }
    if (!m_Emitting && m_Particles.empty()) m_Playing = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // endColor is a multiplier: start red 0.8 and end red 0.5 fade to 0.4.
    Color end(p.startColor.r * endColor.r, p.startColor.g * endColor.g, p.startColor.b * endColor.b,
              p.startColor.a * endColor.a);
    return Lerp(p.startColor, end, t);
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // endSize is a factor too: startSize 2 and endSize 0.5 give 1.5 at half the lifetime.
    return p.startSize * (1 + (endSize - 1) * t);
}

}  // namespace nf
