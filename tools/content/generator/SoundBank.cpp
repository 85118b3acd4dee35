/*
 * Holds the game's sound effects as a table of data and turns them into samples on request. Each
 * row gives a path, a length in seconds, a noise seed, the voices, the peak and, for the cutting
 * sound, the loop flag. All hands the table to Render, which plays each row into a synthesiser of
 * its own.
 */
#include "tools/content/generator/SoundBank.h"

#include "tools/content/generator/SoundRecipe.h"

namespace nf::content {

namespace {

// Note frequencies of the chimes (equal temperament, A4 = 440 Hz).
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f, A5 = 880.0f;

using V = SoundVoice;

// Each row has its own seed, and each voice ends within its row's length: in get_prize.wav the E6
// tone starts at 0.3 and lasts 0.7, just filling 1.0 second. In the cutting loop the 110 and 111
// Hz buzzes beat once a second, so the beat closes at the seam too.
std::vector<SoundRecipe> Recipes() {
    return {
        {"Sounds/Sfx/winGame.wav", 1.5f, 11,
         Voices({Arpeggio(0, 0.09f, 1.2f, {C5, E5, G5, C6}, 0.5f, {0.004f, 0.35f}),
                 {V::Tone(0.36f, 1.1f, E6, 0.25f, {0.004f, 0.4f}),
                  V::Tone(0.36f, 1.1f, G5, 0.3f, {0.02f, 0.45f}, {{1, 1, 1}, {2, 0.3f, 0.6f}}),
                  V::Noise(0.0f, 0.25f, 0.08f, 6000, {0.002f, 0.08f})}}),
         0.8f},
        {"Sounds/Sfx/key_ting.wav", 0.7f, 12,
         {V::Tone(0, 0.65f, G6, 0.6f, {0.002f, 0.2f}), V::Tone(0.06f, 0.6f, C6 * 2, 0.35f, {0.002f, 0.18f})},
         0.75f},
        {"Sounds/Sfx/ting.wav", 0.45f, 13, {V::Tone(0, 0.42f, E6, 0.6f, {0.002f, 0.12f})}, 0.7f},
        {"Sounds/Sfx/goodresult.wav", 1.6f, 14,
         Voices({Arpeggio(0, 0, 1.5f, {C5, E5, G5}, 0.35f, {0.08f, 0.6f}, {{1, 1, 1}, {2, 0.25f, 0.7f}, {3, 0.1f, 0.5f}}),
                 Arpeggio(0.25f, 0.08f, 0.8f, {C6, E6, G6, C6 * 2}, 0.22f, {0.002f, 0.2f})}),
         0.8f},
        {"Sounds/Sfx/get_prize.wav", 1.0f, 15,
         {V::Sweep(0, 0.3f, 400, 1400, 0.35f, {0.01f, 0.25f}), V::Tone(0.22f, 0.75f, A5, 0.5f, {0.003f, 0.25f}),
          V::Tone(0.3f, 0.7f, E6, 0.35f, {0.003f, 0.22f}), V::Noise(0.2f, 0.3f, 0.06f, 8000, {0.003f, 0.1f})},
         0.8f},
        {"Sounds/Sfx/flip_card.wav", 0.2f, 16,
         {V::Noise(0, 0.18f, 0.8f, 2500, {0.03f, 0.05f}), V::Sweep(0, 0.1f, 900, 500, 0.15f, {0.005f, 0.04f})}, 0.6f},
        {"Sounds/Sfx/sfx_button_tap.wav", 0.1f, 17,
         {V::Sweep(0, 0.08f, 1200, 700, 0.6f, {0.001f, 0.025f}), V::Noise(0, 0.02f, 0.2f, 5000, {0.001f, 0.006f})},
         0.6f},
        // One second holding whole cycles of every tone, so it loops without a click.
        {SoundBank::kCuttingLoop, 1.0f, 18,
         {V::Buzz(0, 1.0f, 110, 0.35f, 12), V::Buzz(0, 1.0f, 111, 0.25f, 12), V::Buzz(0, 1.0f, 880, 0.08f, 1),
          V::Noise(0, 1.0f, 0.25f, 3000, {0, 1e6f})},
         0.45f, true},
    };
}

}  // namespace

// Nothing is cached: each call builds the table and synthesises it again.
std::vector<SoundBank::Sound> SoundBank::All() { return Render(Recipes()); }

}  // namespace nf::content
