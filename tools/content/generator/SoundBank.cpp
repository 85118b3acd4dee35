/*
 * Synthesises the game's sound effects as sample arrays. Each function sets up a ToneSynth with a
 * length in seconds and a number of its own, layers tones, sweeps, buzzes or noise at chosen start
 * times, and returns what Finish yields. Every layer ends within the length given to the
 * constructor. All() runs the functions and pairs each result with its resource path; they share
 * nothing but the note constants, so one sound can be changed without touching the others.
 */
#include "tools/content/generator/SoundBank.h"

#include "tools/content/generator/ToneSynth.h"

namespace nf::content {

namespace {

// Note frequencies of the chimes (equal temperament, A4 = 440 Hz).
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f, A5 = 880.0f;

std::vector<float> WinGame() {
    ToneSynth s(1.5f, 11);
    const float notes[] = {C5, E5, G5, C6};
    // The starts 0, 0.09, 0.18 and 0.27 s make a rising run; the two tones at 0.36 s below keep
    // the same spacing and land as its fifth step.
    for (int i = 0; i < 4; ++i) s.Tone(0.09f * static_cast<float>(i), 1.2f, notes[i], 0.5f, {0.004f, 0.35f});
    s.Tone(0.36f, 1.1f, E6, 0.25f, {0.004f, 0.4f});
    s.Tone(0.36f, 1.1f, G5, 0.3f, {0.02f, 0.45f}, {{1, 1, 1}, {2, 0.3f, 0.6f}});
    s.Noise(0.0f, 0.25f, 0.08f, 6000, {0.002f, 0.08f});
    return s.Finish(0.8f, false);
}

std::vector<float> KeyTing() {
    ToneSynth s(0.7f, 12);
    s.Tone(0, 0.65f, G6, 0.6f, {0.002f, 0.2f});
    s.Tone(0.06f, 0.6f, C6 * 2, 0.35f, {0.002f, 0.18f});
    return s.Finish(0.75f, false);
}

std::vector<float> Ting() {
    ToneSynth s(0.45f, 13);
    s.Tone(0, 0.42f, E6, 0.6f, {0.002f, 0.12f});
    return s.Finish(0.7f, false);
}

std::vector<float> GoodResult() {
    ToneSynth s(1.6f, 14);
    for (const float f : {C5, E5, G5}) s.Tone(0, 1.5f, f, 0.35f, {0.08f, 0.6f}, {{1, 1, 1}, {2, 0.25f, 0.7f}, {3, 0.1f, 0.5f}});
    const float sparkle[] = {C6, E6, G6, C6 * 2};
    for (int i = 0; i < 4; ++i) s.Tone(0.25f + 0.08f * static_cast<float>(i), 0.8f, sparkle[i], 0.22f, {0.002f, 0.2f});
    return s.Finish(0.8f, false);
}

std::vector<float> GetPrize() {
    ToneSynth s(1.0f, 15);
    s.Sweep(0, 0.3f, 400, 1400, 0.35f, {0.01f, 0.25f});
    s.Tone(0.22f, 0.75f, A5, 0.5f, {0.003f, 0.25f});
    s.Tone(0.3f, 0.7f, E6, 0.35f, {0.003f, 0.22f});
    s.Noise(0.2f, 0.3f, 0.06f, 8000, {0.003f, 0.1f});
    return s.Finish(0.8f, false);
}

std::vector<float> FlipCard() {
    ToneSynth s(0.2f, 16);
    s.Noise(0, 0.18f, 0.8f, 2500, {0.03f, 0.05f});
    s.Sweep(0, 0.1f, 900, 500, 0.15f, {0.005f, 0.04f});
    return s.Finish(0.6f, false);
}

std::vector<float> ButtonTap() {
    ToneSynth s(0.1f, 17);
    s.Sweep(0, 0.08f, 1200, 700, 0.6f, {0.001f, 0.025f});
    s.Noise(0, 0.02f, 0.2f, 5000, {0.001f, 0.006f});
    return s.Finish(0.6f, false);
}

std::vector<float> LaserCut() {
    // One second holding whole cycles of every tone, so it loops without a click.
    ToneSynth s(1.0f, 18);
    // 110 and 111 Hz beat once a second, so their swell closes at the loop point too. A pitch such
    // as 110.5 would end half a cycle out and click.
    s.Buzz(0, 1.0f, 110, 0.35f, 12);
    s.Buzz(0, 1.0f, 111, 0.25f, 12);
    s.Buzz(0, 1.0f, 880, 0.08f, 1);
    s.Noise(0, 1.0f, 0.25f, 3000, {0, 1e6f});
    return s.Finish(0.45f, true);
}

}  // namespace

// Synthesises all the sounds anew at each call.
std::vector<SoundBank::Sound> SoundBank::All() {
    return {{"Sounds/Sfx/winGame.wav", WinGame()},        {"Sounds/Sfx/key_ting.wav", KeyTing()},
            {"Sounds/Sfx/ting.wav", Ting()},              {"Sounds/Sfx/goodresult.wav", GoodResult()},
            {"Sounds/Sfx/get_prize.wav", GetPrize()},     {"Sounds/Sfx/flip_card.wav", FlipCard()},
            {"Sounds/Sfx/sfx_button_tap.wav", ButtonTap()}, {kCuttingLoop, LaserCut()}};
}

}  // namespace nf::content
