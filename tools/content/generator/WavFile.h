#pragma once
#include <cstdint>
#include <vector>

namespace nf::content {

// A mono 16-bit PCM RIFF/WAVE file in memory.
class WavFile {
public:
    static constexpr int kSampleRate = 44100;
    // Samples in −1…1 (clipped), as the bytes of a .wav file.
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int sampleRate = kSampleRate);
};

}  // namespace nf::content
