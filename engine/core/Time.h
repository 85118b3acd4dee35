#pragma once

namespace nf {

// Frame timing as game code reads it. Game time follows timeScale; unscaled (real) time does not.
struct Time {
    float time = 0;               // game seconds since start
    float deltaTime = 0;          // game seconds of this frame (unscaled delta * timeScale)
    float unscaledTime = 0;       // real seconds since start
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    int frameCount = 0;
    // Upper bound on a frame's real duration, so a stall (debugger, window drag) is not one huge step.
    float maximumDeltaTime = 1.0f / 3.0f;
};

// The source of real frame durations: the wall clock on the desktop, a fixed step headless.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Real seconds elapsed since the previous call (the first call returns the nominal step).
    virtual float NextFrameSeconds() = 0;
};

class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(float step = 1.0f / 60.0f) : m_Step(step) {}
    float NextFrameSeconds() override { return m_Step; }
    float Step() const { return m_Step; }

private:
    float m_Step;
};

class RealFrameClock final : public FrameClock {
public:
    RealFrameClock();
    float NextFrameSeconds() override;

private:
    double m_Last;
};

}  // namespace nf
