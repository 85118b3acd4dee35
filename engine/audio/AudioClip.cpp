#include "engine/audio/AudioClip.h"

#include <cctype>
#include <mutex>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Resources.h"

namespace nf {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : m_Name(std::move(name)), m_Channels(channels), m_SampleRate(sampleRate), m_Samples(std::move(samples)) {}

float AudioClip::length() const {
    return m_SampleRate > 0 ? static_cast<float>(static_cast<double>(frameCount()) / m_SampleRate) : 0.0f;
}

void AudioClip::RegisterLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        Resources::RegisterLoader<AudioClip>(
            {".wav", ".ogg"},
            [](const std::filesystem::path& file, const std::string& path,
               std::string& error) -> std::shared_ptr<AudioClip> {
                const std::optional<std::string> text = Resources::ReadFile(file, error);
                if (!text) return nullptr;
                const std::vector<uint8_t> bytes(text->begin(), text->end());
                std::string name = file.stem().string();
                std::string extension = file.extension().string();
                for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                auto clip = extension == ".ogg" ? AudioDecoder::DecodeOgg(bytes, name, error)
                                                : AudioDecoder::DecodeWav(bytes, name, error);
                if (clip) clip->SetPath(path);
                return clip;
            });
    });
}

namespace {
[[maybe_unused]] const bool g_LoaderRegistered = (AudioClip::RegisterLoader(), true);
}

}  // namespace nf
