#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nf {

// Decoded sound: interleaved signed 16-bit PCM. Loaded through Resources from ".wav" (PCM 8/16/24/32-bit,
// 32-bit float) and ".ogg" (Vorbis) files; the clip's name is the file name without its extension.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

    const std::string& name() const { return m_Name; }
    int channels() const { return m_Channels; }
    int sampleRate() const { return m_SampleRate; }
    const std::vector<int16_t>& samples() const { return m_Samples; }
    std::size_t frameCount() const {
        return m_Channels > 0 ? m_Samples.size() / static_cast<std::size_t>(m_Channels) : 0;
    }
    // Seconds at pitch 1.
    float length() const;

    // The resource path it was loaded from; empty for clips made in code.
    const std::string& path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }

    // Registers the ".wav"/".ogg" loader with Resources (idempotent; also done at start-up).
    static void RegisterLoader();

private:
    std::string m_Name;
    int m_Channels;
    int m_SampleRate;
    std::vector<int16_t> m_Samples;
    std::string m_Path;
};

}  // namespace nf
