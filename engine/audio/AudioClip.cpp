/*
 * Derives a clip's duration from its frames and connects the sound file extensions to the matching
 * decoder.
 */
#include "engine/audio/AudioClip.h"

#include <cctype>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/AssetLoader.h"

namespace nf {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : m_Name(std::move(name)), m_Channels(channels), m_SampleRate(sampleRate), m_Samples(std::move(samples)) {}

float AudioClip::length() const {
    // Divides in double and narrows last; 11025 frames at 44100 Hz give 0.25 s, and a rate of zero
    // or less gives 0.
    return m_SampleRate > 0 ? static_cast<float>(static_cast<double>(frameCount()) / m_SampleRate) : 0.0f;
}

void AudioClip::RegisterLoader() {
    AssetLoader::Register<AudioClip>({".wav", ".ogg"}, [](const AssetFile& asset, std::string& error) {
        const std::vector<uint8_t> bytes(asset.bytes.begin(), asset.bytes.end());
        const std::string name = asset.file.stem().string();
        std::string extension = asset.file.extension().string();
        // The unsigned char cast is needed because tolower is undefined for negative values.
        // Lower-casing sends "A.OGG" to the Ogg decoder too.
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto clip = extension == ".ogg" ? AudioDecoder::DecodeOgg(bytes, name, error)
                                        : AudioDecoder::DecodeWav(bytes, name, error);
        // A failed decode has no clip to label and returns null with `error` filled in.
        if (clip) clip->SetPath(asset.path);
        return clip;
    });
}

}  // namespace nf
