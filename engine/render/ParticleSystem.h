#pragma once
#include <memory>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class Material;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSimulationSpace { Local = 0, World = 1 };
template <>
struct EnumNames<ParticleSimulationSpace> {
    static constexpr const char* names[] = {"Local", "World"};
};
// Where particles start: a cone opening along local +z (from a disc of shapeRadius), a sphere of
// shapeRadius (moving outwards), or the object's origin (moving in every direction).
enum class ParticleShape { Cone = 0, Sphere = 1, Point = 2 };
template <>
struct EnumNames<ParticleShape> {
    static constexpr const char* names[] = {"Cone", "Sphere", "Point"};
};

struct Particle {
    Vector3 position{0, 0, 0};  // in the system's simulation space
    Vector3 velocity{0, 0, 0};
    Color startColor = Color::White();
    float startSize = 1;
    float lifetime = 1;
    float age = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of `duration`
    int count = 10;
    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("count", count);
    }
};

// A simple particle emitter simulated on the CPU (RenderScene steps it each frame in
// FramePhase::Animation; randomness from nf::Random, so runs are reproducible). Start values are
// picked uniformly in [x, y] of their ranges. Over its life a particle's colour goes from its start
// colour to start colour × endColor and its size from its start size to start size × endSize.
// Play/Stop/Clear act on the child systems too unless told otherwise.
class ParticleSystem final : public Component {
    NF_COMPONENT(ParticleSystem)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    Vector2 startLifetime{5, 5};
    Vector2 startSpeed{5, 5};
    Vector2 startSize{1, 1};
    Color startColor = Color::White();
    Color endColor = Color::White();
    float endSize = 1;
    float gravityModifier = 0;  // × 9.81 downwards
    float rateOverTime = 10;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;  // degrees
    float shapeRadius = 1;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    std::shared_ptr<Material> material;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // Playing from Play until it has stopped emitting and its last particle died (or was cleared).
    bool isPlaying() const { return m_Playing; }
    bool isEmitting() const { return m_Playing && m_Emitting; }
    bool isStopped() const { return !m_Playing; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    float time() const { return m_Time; }  // seconds into the current cycle

    const std::vector<Particle>& particles() const { return m_Particles; }
    Vector3 WorldPosition(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    // Advances the simulation by `seconds`.
    void Simulate(float seconds);

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void EmitBursts(float from, float to);
    Particle Spawn() const;

    AssetPath m_MaterialPath;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_Time = 0;
    float m_DelayLeft = 0;
    float m_EmitCarry = 0;  // fractional particles owed by the rate
};

}  // namespace nf
