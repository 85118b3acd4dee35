/*
 * Turns sounds written as data into samples. The SoundVoice factories only record their arguments,
 * Arpeggio and Voices assemble those records into longer lists, and nothing is computed until
 * Render replays each recipe's list on a ToneSynth. The order of the list therefore matters up to
 * the end, since the noise voices share one seeded source.
 */
#include "tools/content/generator/SoundRecipe.h"

#include <utility>

namespace nf::content {

SoundVoice SoundVoice::Tone(float start, float duration, float frequency, float amplitude,
                            ToneSynth::Envelope envelope, std::vector<ToneSynth::Partial> partials) {
    return {.kind = Kind::Tone, .start = start, .duration = duration, .frequency = frequency, .amplitude = amplitude,
            .envelope = envelope, .partials = std::move(partials)};
}

SoundVoice SoundVoice::Sweep(float start, float duration, float from, float to, float amplitude,
                             ToneSynth::Envelope envelope) {
    return {.kind = Kind::Sweep, .start = start, .duration = duration, .frequency = from, .endFrequency = to,
            .amplitude = amplitude, .envelope = envelope};
}

SoundVoice SoundVoice::Noise(float start, float duration, float amplitude, float cutoff, ToneSynth::Envelope envelope) {
    return {.kind = Kind::Noise, .start = start, .duration = duration, .amplitude = amplitude, .envelope = envelope,
            .cutoff = cutoff};
}

SoundVoice SoundVoice::Buzz(float start, float duration, float frequency, float amplitude, int harmonics) {
    return {.kind = Kind::Buzz, .start = start, .duration = duration, .frequency = frequency, .amplitude = amplitude,
            .harmonics = harmonics};
}

// Only the start differs between notes: a start of 0.25 and a step of 0.08 put four notes at 0.25,
// 0.33, 0.41 and 0.49. A step of 0 sounds them together as a chord. No notes give an empty list.
std::vector<SoundVoice> Arpeggio(float start, float step, float duration, std::initializer_list<float> notes,
                                 float amplitude, ToneSynth::Envelope envelope,
                                 const std::vector<ToneSynth::Partial>& partials) {
    std::vector<SoundVoice> voices;
    int k = 0;
    for (const float note : notes)
        voices.push_back(SoundVoice::Tone(start + step * static_cast<float>(k++), duration, note, amplitude, envelope,
                                          partials));
    return voices;
}

// Flattens the groups without sorting by start time, so reordering groups that hold noise changes
// which random values each one draws.
std::vector<SoundVoice> Voices(std::initializer_list<std::vector<SoundVoice>> groups) {
    std::vector<SoundVoice> voices;
    for (const std::vector<SoundVoice>& group : groups) voices.insert(voices.end(), group.begin(), group.end());
    return voices;
}

namespace {

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    // A new synthesiser for each recipe keeps its seed to itself, so adding or moving a recipe
    // leaves the noise of the others unchanged.
    ToneSynth synth(recipe.seconds, recipe.seed);
    for (const SoundVoice& v : recipe.voices) {
        // There is no default case: a new Kind needs its own call here, or its voices add nothing
        // to the sound.
        switch (v.kind) {
            case SoundVoice::Kind::Tone:
                synth.Tone(v.start, v.duration, v.frequency, v.amplitude, v.envelope, v.partials);
                break;
            case SoundVoice::Kind::Sweep:
                synth.Sweep(v.start, v.duration, v.frequency, v.endFrequency, v.amplitude, v.envelope);
                break;
            case SoundVoice::Kind::Noise: synth.Noise(v.start, v.duration, v.amplitude, v.cutoff, v.envelope); break;
            case SoundVoice::Kind::Buzz: synth.Buzz(v.start, v.duration, v.frequency, v.amplitude, v.harmonics); break;
        }
    }
    // Peak and looping concern the whole mix, so they are applied once, after the last voice.
    return synth.Finish(recipe.peak, recipe.loops);
}

}  // namespace

std::vector<SynthesisedSound> Render(const std::vector<SoundRecipe>& recipes) {
    std::vector<SynthesisedSound> sounds;
    sounds.reserve(recipes.size());
    for (const SoundRecipe& recipe : recipes) sounds.push_back({recipe.path, Synthesise(recipe)});
    return sounds;
}

}  // namespace nf::content
