/*
 * Plays short generated tones through the SDL mixer backend and judges the outcome by how many
 * voices it reports as playing. The fixture opens a new backend for each test, and the start
 * requests are built by one helper so the tests differ just in id, clip and looping. The fallback
 * test stands outside the fixture because it needs the opening to fail, and it reads the outcome
 * from the log instead.
 */
#include "engine/backend/sdl_gl/SdlMixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl_gl/DesktopFrontEnd.h"
#include "engine/core/Log.h"

namespace nf {
namespace {

// A mono sine with a peak of 6000. The sample count is seconds times rate, cut to a whole number:
// 0.5 s at 22050 gives 11025 samples.
std::shared_ptr<const AudioClip> Tone(float seconds, int rate = 22050) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(6000 * std::sin(static_cast<float>(i) * 0.1f));
    return std::make_shared<AudioClip>("Tone", 1, rate, std::move(samples));
}

// SDL's "dummy" driver plays into nothing, so the mixer path runs on machines without sound.
class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is initialised, so the variable has to be set before
        // Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        m_Backend = SdlMixerAudioBackend::Open(error);
        ASSERT_TRUE(m_Backend) << error;
    }
    void TearDown() override {
        m_Backend.reset();
        // The variable belongs to the whole process, so it is cleared for the tests that follow.
        unsetenv("SDL_AUDIODRIVER");
    }
    VoiceStart Voice(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop = false) {
        VoiceStart v;
        v.id = id;
        v.clip = std::move(clip);
        v.volume = 0.5f;
        v.loop = loop;
        return v;
    }

    std::unique_ptr<SdlMixerAudioBackend> m_Backend;
};

TEST_F(SdlMixerAudioBackendTest, VoicesPlayUntilStopped) {
    const auto clip = Tone(2);
    m_Backend->Play(Voice(1, clip, true));
    // This voice does not loop, so the counts below rely on the test finishing within the clip's
    // two seconds.
    m_Backend->Play(Voice(2, clip));
    EXPECT_EQ(m_Backend->playingCount(), 2u);
    m_Backend->SetVolume(1, 0.2f);
    m_Backend->SetPaused(1, true);
    m_Backend->SetPitch(1, 1.5f);  // restarts the voice at the new pitch, still paused
    m_Backend->SetPaused(1, false);
    EXPECT_EQ(m_Backend->playingCount(), 2u);
    m_Backend->Stop(1);
    // A second stop and an unknown id must leave voice 2 playing.
    m_Backend->Stop(1);
    m_Backend->Stop(99);
    EXPECT_EQ(m_Backend->playingCount(), 1u);
    m_Backend->Play(Voice(2, clip));  // the same voice again replaces itself
    EXPECT_EQ(m_Backend->playingCount(), 1u);
}

TEST_F(SdlMixerAudioBackendTest, MoreVoicesThanChannelsGetMoreChannels) {
    const auto clip = Tone(1);
    // SDL_mixer starts with 8 mixing channels, so 40 voices at once force the backend to allocate
    // more.
    for (VoiceId id = 1; id <= 40; ++id) m_Backend->Play(Voice(id, clip));
    EXPECT_EQ(m_Backend->playingCount(), 40u);
}

TEST_F(SdlMixerAudioBackendTest, NothingToPlayIsNoVoice) {
    m_Backend->Play(Voice(1, nullptr));
    m_Backend->Play(Voice(2, std::make_shared<AudioClip>("Empty", 1, 22050, std::vector<int16_t>{})));
    VoiceStart late = Voice(3, Tone(0.5f));
    late.startTime = 3;  // past the end of a clip that does not loop
    m_Backend->Play(late);
    EXPECT_EQ(m_Backend->playingCount(), 0u);
}

TEST(SdlMixerAudioFallback, NoUsableDeviceMeansTheNullBackendAndOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Taken before the attempt, so the lines read later are those logged by OpenAudio.
    const uint64_t from = Log::NextIndex();
    EXPECT_EQ(DesktopFrontEnd::OpenAudio(), nullptr);
    unsetenv("SDL_AUDIODRIVER");
    const std::vector<LogLine> lines = Log::LinesSince(from);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("without sound"), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace nf
