/*
 * Synthesises ten short sounds in code, with no recordings as input. Each function sets up its own
 * ToneSynth, layers noise, sweeps and tones on it at chosen start times, and returns what Finish
 * gives. All runs every one of them and pairs the samples with a file path; no state is shared
 * between sounds, so one can be changed without touching the others.
 */
#include "tools/content/generator/ToySounds.h"

#include "tools/content/generator/ToneSynth.h"

namespace nf::content {

namespace {

// Equal-tempered pitches in hertz, tuned to A5 = 880: C5 lies nine semitones lower, 880 / 2^(9/12)
// = 523.25.
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.26f, F5 = 698.46f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f,
                E6 = 1318.5f, G6 = 1568.0f;

std::vector<float> Liftoff() {
    ToneSynth s(2.2f, 31);
    s.Noise(0, 2.1f, 0.9f, 700, {0.35f, 0.9f});
    s.Noise(0.1f, 1.6f, 0.35f, 3500, {0.2f, 0.6f});
    s.Sweep(0.05f, 1.8f, 70, 260, 0.35f, {0.3f, 0.8f});
    return s.Finish(0.8f, false);
}

std::vector<float> Whoosh() {
    ToneSynth s(1.4f, 32);
    s.Noise(0, 1.3f, 0.8f, 1800, {0.45f, 0.35f});
    s.Sweep(0, 1.2f, 220, 520, 0.12f, {0.4f, 0.3f});
    return s.Finish(0.65f, false);
}

std::vector<float> Engine() {
    ToneSynth s(1.8f, 33);
    s.Buzz(0, 1.7f, 62, 0.35f, 10);
    s.Sweep(0, 0.6f, 90, 210, 0.3f, {0.05f, 0.5f});
    // Starts at 0.55, just before the first sweep ends at 0.6, so the two overlap without a gap.
    s.Sweep(0.55f, 1.1f, 140, 95, 0.25f, {0.02f, 0.6f});
    s.Noise(0, 1.7f, 0.15f, 1200, {0.05f, 1.0f});
    // Two toots of the horn at the end.
    for (const float t : {1.2f, 1.45f}) s.Tone(t, 0.2f, 440, 0.25f, {0.01f, 0.12f}, {{1, 1, 1}, {2, 0.5f, 1}, {3, 0.3f, 1}});
    return s.Finish(0.75f, false);
}

std::vector<float> Splash() {
    ToneSynth s(0.9f, 34);
    s.Noise(0, 0.8f, 0.9f, 2600, {0.01f, 0.22f});
    s.Noise(0.05f, 0.7f, 0.4f, 700, {0.03f, 0.3f});
    s.Sweep(0.02f, 0.25f, 900, 300, 0.12f, {0.005f, 0.08f});
    return s.Finish(0.7f, false);
}

std::vector<float> Whirr() {
    ToneSynth s(1.6f, 35);
    s.Sweep(0, 0.8f, 300, 900, 0.35f, {0.1f, 0.8f});
    // Picks up at 0.8 and 900, exactly where the rising sweep stops; change both together or the
    // pitch jumps.
    s.Sweep(0.8f, 0.75f, 900, 350, 0.3f, {0.02f, 0.5f});
    s.Noise(0, 1.5f, 0.12f, 4000, {0.2f, 0.8f});
    return s.Finish(0.65f, false);
}

std::vector<float> Boing() {
    ToneSynth s(0.6f, 36);
    s.Sweep(0, 0.5f, 180, 620, 0.6f, {0.004f, 0.2f});
    // Doubles both ends of the sweep above, so this quieter layer stays an octave higher
    // throughout.
    s.Sweep(0, 0.45f, 360, 1240, 0.15f, {0.004f, 0.15f});
    return s.Finish(0.7f, false);
}

std::vector<float> Knock() {
    ToneSynth s(0.35f, 37);
    // The ratios 2.7 and 5.1 are not whole multiples, which makes this a struck sound and not a
    // sung note.
    s.Tone(0, 0.3f, 220, 0.6f, {0.002f, 0.06f}, {{1, 1, 1}, {2.7f, 0.5f, 0.6f}, {5.1f, 0.3f, 0.4f}});
    s.Noise(0, 0.05f, 0.3f, 3000, {0.001f, 0.015f});
    return s.Finish(0.65f, false);
}

std::vector<float> Melody() {
    ToneSynth s(3.6f, 38);
    const float tune[] = {C5, E5, G5, E5, F5, A5, G5, E5, D5, G5, C6};
    // The count must match the entries of `tune`. Notes start 0.3 apart but last 0.9, so they ring
    // into each other.
    for (int i = 0; i < 11; ++i)
        s.Tone(0.3f * static_cast<float>(i), 0.9f, tune[i], 0.4f, {0.003f, 0.35f});
    return s.Finish(0.7f, false);
}

std::vector<float> Shimmer() {
    ToneSynth s(1.8f, 39);
    const float notes[] = {G5, C6, E6, G6, C6 * 2};
    for (int i = 0; i < 5; ++i) s.Tone(0.07f * static_cast<float>(i), 1.2f, notes[i], 0.3f, {0.002f, 0.4f});
    s.Noise(0, 1.2f, 0.05f, 9000, {0.3f, 0.4f});
    return s.Finish(0.6f, false);
}

std::vector<float> Fanfare() {
    ToneSynth s(1.5f, 40);
    const std::vector<ToneSynth::Partial> brass = {{1, 1, 1}, {2, 0.6f, 0.9f}, {3, 0.4f, 0.8f}, {4, 0.2f, 0.7f}};
    s.Tone(0, 0.18f, G5, 0.35f, {0.01f, 0.15f}, brass);
    s.Tone(0.16f, 0.18f, G5, 0.35f, {0.01f, 0.15f}, brass);
    // The long C6 and the E5 below it start together, as the closing chord after two short G5
    // notes.
    s.Tone(0.32f, 1.1f, C6, 0.45f, {0.02f, 0.5f}, brass);
    s.Tone(0.32f, 1.1f, E5, 0.25f, {0.02f, 0.5f}, brass);
    return s.Finish(0.75f, false);
}

}  // namespace

// Nothing is cached: each call synthesises the whole set again.
std::vector<ToySounds::Sound> ToySounds::All() {
    return {{Path("Liftoff"), Liftoff()}, {Path("Whoosh"), Whoosh()}, {Path("Engine"), Engine()},
            {Path("Splash"), Splash()},   {Path("Whirr"), Whirr()},   {Path("Boing"), Boing()},
            {Path("Knock"), Knock()},     {Path("Melody"), Melody()}, {Path("Shimmer"), Shimmer()},
            {Path(kFanfare), Fanfare()}};
}

}  // namespace nf::content
