#pragma once
#include <cstdint>
#include <vector>

#include "tools/content/generator/DeterministicRandom.h"

namespace nf::content {

// A small additive synthesiser for the sound effects: tones with partials and envelopes, pitch
// sweeps and filtered noise, mixed into one mono buffer at 44.1 kHz.
class ToneSynth {
public:
    struct Envelope {
        float attack = 0.005f;  // seconds to full level
        float decay = 0.3f;     // time constant of the exponential fall after the attack
    };
    struct Partial {
        float ratio = 1;      // of the base frequency
        float amplitude = 1;
        float decayScale = 1;  // higher partials fade faster with values below 1
    };

    ToneSynth(float seconds, uint32_t seed);

    // A pitched tone; a bell with its usual inharmonic partials when `partials` is empty.
    void Tone(float start, float duration, float frequency, float amplitude, const Envelope& env,
              const std::vector<Partial>& partials = {});
    // A sine whose pitch glides from f0 to f1.
    void Sweep(float start, float duration, float f0, float f1, float amplitude, const Envelope& env);
    // Noise through a one-pole low-pass at `cutoff` Hz, under a rise-and-fall envelope.
    void Noise(float start, float duration, float amplitude, float cutoff, const Envelope& env);
    // A buzzing sawtooth, band limited by summing harmonics; a whole number of cycles per second loops.
    void Buzz(float start, float duration, float frequency, float amplitude, int harmonics);

    // Scales the buffer to the given peak and fades its last milliseconds out (unless it loops).
    std::vector<float> Finish(float peak, bool loops) const;

    static std::vector<Partial> Bell();

private:
    float Level(const Envelope& env, float t, float duration) const;
    std::vector<float> m_Samples;
    DeterministicRandom m_Random;
};

}  // namespace nf::content
