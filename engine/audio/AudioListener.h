#pragma once

namespace nf {

// The global listener volume: scales every sound of the process (0 silences the game).
class AudioListener {
public:
    static float volume() { return s_Volume; }
    // Clamped to 0 … 1.
    static void SetVolume(float volume);

private:
    static inline float s_Volume = 1;
};

}  // namespace nf
