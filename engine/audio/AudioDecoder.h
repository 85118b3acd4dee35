#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace nf {

// Turns the bytes of a sound file into an AudioClip. Malformed input gives null and a reason in `error`,
// never a crash.
class AudioDecoder {
public:
    // RIFF/WAVE: PCM 8, 16, 24 or 32-bit integer, 32-bit float, plain or extensible format.
    static std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                                std::string& error);
    // Ogg Vorbis.
    static std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& bytes, const std::string& name,
                                                std::string& error);
};

}  // namespace nf
