/*
 * Lists the toys' finale sounds as a table of recipes, each a file path with numbers and a set of
 * voices, and hands the whole table to the shared renderer. The voices take the same arguments as
 * the ToneSynth methods of the same names: start and duration in seconds, then pitch or level,
 * then an envelope of attack and decay. Voices of one recipe overlap in time and are mixed, so a
 * sound is shaped by when its voices start as much as by their pitch.
 */
#include "tools/content/generator/ToySounds.h"

#include "tools/content/generator/SoundRecipe.h"

namespace nf::content {

namespace {

// Pitches in Hz, tuned to A5 = 880. An octave up doubles the value, so C6 * 2 in Shimmer is 2093
// Hz, one octave above C6.
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.26f, F5 = 698.46f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f,
                E6 = 1318.5f, G6 = 1568.0f;

using V = SoundVoice;

std::vector<SoundRecipe> Recipes() {
    // Whole-number ratios make a pitched horn: at 440 Hz the partials lie at 440, 880 and 1320 Hz.
    // They share one decay, so the timbre stays the same while the toot fades.
    const std::vector<ToneSynth::Partial> horn = {{1, 1, 1}, {2, 0.5f, 1}, {3, 0.3f, 1}};
    // The falling decay scales let the upper partials die away sooner, so a brass note starts
    // bright and mellows.
    const std::vector<ToneSynth::Partial> brass = {{1, 1, 1}, {2, 0.6f, 0.9f}, {3, 0.4f, 0.8f}, {4, 0.2f, 0.7f}};
    // Start times are tuned to each other, so move them together. Whirr's second sweep takes over
    // at 0.8 s at the 900 Hz where the first one ends, which keeps the pitch continuous. Fanfare's
    // short notes last 0.18 s but start 0.16 s apart, overlapping by 0.02 s to leave no gap.
    return {
        {ToySounds::Path("Liftoff"), 2.2f, 31,
         {V::Noise(0, 2.1f, 0.9f, 700, {0.35f, 0.9f}), V::Noise(0.1f, 1.6f, 0.35f, 3500, {0.2f, 0.6f}),
          V::Sweep(0.05f, 1.8f, 70, 260, 0.35f, {0.3f, 0.8f})},
         0.8f},
        {ToySounds::Path("Whoosh"), 1.4f, 32,
         {V::Noise(0, 1.3f, 0.8f, 1800, {0.45f, 0.35f}), V::Sweep(0, 1.2f, 220, 520, 0.12f, {0.4f, 0.3f})}, 0.65f},
        // Ends with two toots of the horn.
        {ToySounds::Path("Engine"), 1.8f, 33,
         {V::Buzz(0, 1.7f, 62, 0.35f, 10), V::Sweep(0, 0.6f, 90, 210, 0.3f, {0.05f, 0.5f}),
          V::Sweep(0.55f, 1.1f, 140, 95, 0.25f, {0.02f, 0.6f}), V::Noise(0, 1.7f, 0.15f, 1200, {0.05f, 1.0f}),
          V::Tone(1.2f, 0.2f, 440, 0.25f, {0.01f, 0.12f}, horn), V::Tone(1.45f, 0.2f, 440, 0.25f, {0.01f, 0.12f}, horn)},
         0.75f},
        {ToySounds::Path("Splash"), 0.9f, 34,
         {V::Noise(0, 0.8f, 0.9f, 2600, {0.01f, 0.22f}), V::Noise(0.05f, 0.7f, 0.4f, 700, {0.03f, 0.3f}),
          V::Sweep(0.02f, 0.25f, 900, 300, 0.12f, {0.005f, 0.08f})},
         0.7f},
        {ToySounds::Path("Whirr"), 1.6f, 35,
         {V::Sweep(0, 0.8f, 300, 900, 0.35f, {0.1f, 0.8f}), V::Sweep(0.8f, 0.75f, 900, 350, 0.3f, {0.02f, 0.5f}),
          V::Noise(0, 1.5f, 0.12f, 4000, {0.2f, 0.8f})},
         0.65f},
        {ToySounds::Path("Boing"), 0.6f, 36,
         {V::Sweep(0, 0.5f, 180, 620, 0.6f, {0.004f, 0.2f}), V::Sweep(0, 0.45f, 360, 1240, 0.15f, {0.004f, 0.15f})},
         0.7f},
        {ToySounds::Path("Knock"), 0.35f, 37,
         {V::Tone(0, 0.3f, 220, 0.6f, {0.002f, 0.06f}, {{1, 1, 1}, {2.7f, 0.5f, 0.6f}, {5.1f, 0.3f, 0.4f}}),
          V::Noise(0, 0.05f, 0.3f, 3000, {0.001f, 0.015f})},
         0.65f},
        {ToySounds::Path("Melody"), 3.6f, 38,
         Arpeggio(0, 0.3f, 0.9f, {C5, E5, G5, E5, F5, A5, G5, E5, D5, G5, C6}, 0.4f, {0.003f, 0.35f}), 0.7f},
        {ToySounds::Path("Shimmer"), 1.8f, 39,
         Voices({Arpeggio(0, 0.07f, 1.2f, {G5, C6, E6, G6, C6 * 2}, 0.3f, {0.002f, 0.4f}),
                 {V::Noise(0, 1.2f, 0.05f, 9000, {0.3f, 0.4f})}}),
         0.6f},
        {ToySounds::Path(ToySounds::kFanfare), 1.5f, 40,
         {V::Tone(0, 0.18f, G5, 0.35f, {0.01f, 0.15f}, brass), V::Tone(0.16f, 0.18f, G5, 0.35f, {0.01f, 0.15f}, brass),
          V::Tone(0.32f, 1.1f, C6, 0.45f, {0.02f, 0.5f}, brass), V::Tone(0.32f, 1.1f, E5, 0.25f, {0.02f, 0.5f}, brass)},
         0.75f},
    };
}

}  // namespace

std::vector<ToySounds::Sound> ToySounds::All() { return Render(Recipes()); }

}  // namespace nf::content
