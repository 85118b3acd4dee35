/*
 * Mixes sound effects as float samples: each voice is added to what the buffer already holds, so
 * calls may overlap in time. Starts and durations are seconds that become sample indexes, and
 * whatever runs past the end of the buffer is cut off. Level shapes the voices except the buzz,
 * and Finish returns a scaled copy once they are in. Only noise draws from the random generator,
 * so the order of noise calls decides the samples each one gets.
 */
#include "tools/content/generator/ToneSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/content/generator/WavFile.h"

namespace nf::content {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(WavFile::kSampleRate);

}  // namespace

ToneSynth::ToneSynth(float seconds, uint32_t seed)
    : m_Samples(static_cast<std::size_t>(seconds * kRate), 0.0f), m_Random(seed) {}

std::vector<ToneSynth::Partial> ToneSynth::Bell() {
    return {{1.0f, 1.0f, 1.0f}, {2.0f, 0.45f, 0.7f}, {2.76f, 0.3f, 0.5f}, {5.4f, 0.12f, 0.3f}};
}

// Rises linearly to 1 by the end of the attack, then falls to about 37 percent one decay time
// later. An attack of 0 starts at full level, and the floor under decay prevents a division by
// zero.
float ToneSynth::Level(const Envelope& env, float t, float duration) const {
    if (t < 0 || t > duration) return 0;
    const float rise = env.attack > 0 ? std::min(1.0f, t / env.attack) : 1.0f;
    const float fall = std::exp(-std::max(0.0f, t - env.attack) / std::max(env.decay, 1e-4f));
    const float tail = std::clamp((duration - t) / 0.01f, 0.0f, 1.0f);  // no click at the end
    return rise * fall * tail;
}

void ToneSynth::Tone(float start, float duration, float frequency, float amplitude, const Envelope& env,
                     const std::vector<Partial>& partials) {
    const std::vector<Partial> parts = partials.empty() ? Bell() : partials;
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(duration * kRate);
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (const Partial& p : parts) {
            // Working on a copy keeps one partial's decay scale from carrying over to the next.
            Envelope scaled = env;
            scaled.decay *= p.decayScale;
            v += p.amplitude * Level(scaled, t, duration) * std::sin(kTau * frequency * p.ratio * t);
        }
        m_Samples[first + i] += amplitude * v;
    }
}

void ToneSynth::Sweep(float start, float duration, float f0, float f1, float amplitude, const Envelope& env) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(duration * kRate);
    float phase = 0;
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Equal times give equal frequency ratios: from 200 to 800 Hz the midpoint is 400. Both
        // frequencies have to be above zero.
        const float f = f0 * std::pow(f1 / f0, t / duration);
        // Adding up the phase keeps the wave continuous at the intended pitch while f changes,
        // which sin(kTau * f * t) would not.
        phase += kTau * f / kRate;
        m_Samples[first + i] += amplitude * Level(env, t, duration) * std::sin(phase);
    }
}

void ToneSynth::Noise(float start, float duration, float amplitude, float cutoff, const Envelope& env) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(duration * kRate);
    // The share of the gap to the new random value that is closed per sample, about 0.13 for 1000
    // Hz; a lower cutoff follows more slowly and sounds duller.
    const float alpha = 1 - std::exp(-kTau * cutoff / kRate);
    float state = 0;
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        state += alpha * (m_Random.Range(-1.0f, 1.0f) - state);
        m_Samples[first + i] += amplitude * Level(env, t, duration) * state;
    }
}

void ToneSynth::Buzz(float start, float duration, float frequency, float amplitude, int harmonics) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(duration * kRate);
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (int h = 1; h <= harmonics; ++h) v += std::sin(kTau * frequency * static_cast<float>(h) * t) / static_cast<float>(h);
        m_Samples[first + i] += amplitude * v * 0.6f;
    }
}

std::vector<float> ToneSynth::Finish(float peak, bool loops) const {
    std::vector<float> out = m_Samples;
    float loudest = 0;
    for (const float s : out) loudest = std::max(loudest, std::abs(s));
    // A silent buffer keeps a gain of 1, as there is no peak to divide by.
    const float gain = loudest > 0 ? peak / loudest : 1.0f;
    for (float& s : out) s *= gain;
    if (!loops) {
        const std::size_t fade = std::min(out.size(), static_cast<std::size_t>(0.005f * kRate));
        // Runs backwards from the last sample, which becomes exactly 0; the fade spans 220
        // samples, about 5 ms.
        for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return out;
}

}  // namespace nf::content
