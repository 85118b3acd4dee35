#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/content/generator/ToneSynth.h"

namespace nf::content {

// One voice of a synthesised sound: a ToneSynth call written as data.
struct SoundVoice {
    enum class Kind { Tone, Sweep, Noise, Buzz };

    Kind kind = Kind::Tone;
    float start = 0;
    float duration = 0;
    float frequency = 0;     // Tone and Buzz; where a Sweep starts
    float endFrequency = 0;  // where a Sweep ends
    float amplitude = 0;
    ToneSynth::Envelope envelope;
    std::vector<ToneSynth::Partial> partials;  // a Tone's; a bell when empty
    float cutoff = 0;                          // a Noise's low-pass, Hz
    int harmonics = 0;                         // a Buzz's

    static SoundVoice Tone(float start, float duration, float frequency, float amplitude, ToneSynth::Envelope envelope,
                           std::vector<ToneSynth::Partial> partials = {});
    static SoundVoice Sweep(float start, float duration, float from, float to, float amplitude,
                            ToneSynth::Envelope envelope);
    static SoundVoice Noise(float start, float duration, float amplitude, float cutoff, ToneSynth::Envelope envelope);
    static SoundVoice Buzz(float start, float duration, float frequency, float amplitude, int harmonics);
};

// Tones of `notes`, the k-th starting at start + step × k, alike otherwise.
std::vector<SoundVoice> Arpeggio(float start, float step, float duration, std::initializer_list<float> notes,
                                 float amplitude, ToneSynth::Envelope envelope,
                                 const std::vector<ToneSynth::Partial>& partials = {});
// The voices of `groups` in order.
std::vector<SoundVoice> Voices(std::initializer_list<std::vector<SoundVoice>> groups);

// A sound effect as data: where it is written, the synthesiser's length and noise seed, its voices in
// the order they are mixed (the noise voices draw from the seed in that order), its peak and whether it loops.
struct SoundRecipe {
    std::string path;
    float seconds = 0;
    uint32_t seed = 0;
    std::vector<SoundVoice> voices;
    float peak = 0;
    bool loops = false;
};

// A synthesised sound: its resource path and its samples.
struct SynthesisedSound {
    std::string path;
    std::vector<float> samples;
};

// The recipes rendered, in their order.
std::vector<SynthesisedSound> Render(const std::vector<SoundRecipe>& recipes);

}  // namespace nf::content
