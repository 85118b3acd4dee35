/*
 * Drives AudioSource components in a stepped world and checks what reaches the audio backend.
 * Calls on a source go to the AudioSystem, which starts and stops voices on a fake backend that
 * keeps their latest state. The tests compare that state, the source's own answers and the
 * system's record of plays. Time moves only when a test runs frames, 64 to the second, so the end
 * of a clip can be checked to the exact frame. The listener volume is shared beyond one world, so
 * the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace nf {
namespace {

// Remembers what the system told it, voice by voice.
class FakeBackend final : public AudioBackend {
public:
    // The first five fields are filled by position in Play, so their order matters; paused comes
    // last and keeps its default there.
    struct State {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        bool oneShot;
        bool paused = false;
    };
    // A voice stays here until Stop is called for it; nothing expires by itself. An empty map
    // therefore proves that the system told the backend about the end. The setters use at(), which
    // throws for an unknown id, so a change sent to a voice that was never started or is already
    // stopped fails the test.
    std::map<VoiceId, State> voices;
    int plays = 0;
    void Play(const VoiceStart& v) override {
        ++plays;
        voices[v.id] = {v.clip->name(), v.volume, v.pitch, v.loop, v.oneShot};
    }
    void Stop(VoiceId id) override { voices.erase(id); }
    void SetPaused(VoiceId id, bool p) override { voices.at(id).paused = p; }
    void SetVolume(VoiceId id, float v) override { voices.at(id).volume = v; }
    void SetPitch(VoiceId id, float p) override { voices.at(id).pitch = p; }
};

// A silent mono clip whose length equals the given seconds: at 1000 samples a second, 0.5 gives
// 500 samples.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    constexpr int rate = 1000;
    return std::make_shared<AudioClip>(name, 1, rate, std::vector<int16_t>(static_cast<std::size_t>(seconds * rate)));
}

// A world at 64 frames per second (exact in binary) with an audio system and one source.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        AudioListener::SetVolume(1);
        auto owned = std::make_unique<FakeBackend>();
        // The pointer is taken before ownership moves to the system, and stays usable for as long
        // as the world keeps that system.
        backend = owned.get();
        system = &world.AddSystem<AudioSystem>(std::move(owned));
        source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
        // Lets the tests decide when playback starts; one test below covers the automatic start
        // with a source of its own.
        source->SetPlayOnAwake(false);
    }
    ~AudioSourceTest() override { AudioListener::SetVolume(1); }
    // Runs n frames of 1/64 s, so Frames(32) is half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    World world{std::make_unique<FixedStepClock>(1.0f / 64.0f)};
    FakeBackend* backend;
    AudioSystem* system;
    AudioSource* source;
};

// The first play is 0.3 * 0.3 = 0.09 and the second, at half listener volume, 0.045. The first
// record stays at 0.09 although the listener changed before it was read, so a record holds the
// volume at the start of the play.
TEST_F(AudioSourceTest, OneShotSoundsAtSourceVolumeTimesScaleTimesListener) {
    source->SetVolume(0.3f);
    source->PlayOneShot(Clip("ting", 0.5f), 0.3f);
    AudioListener::SetVolume(0.5f);
    source->PlayOneShot(Clip("ting", 0.5f), 0.3f);

    auto plays = system->TakePlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "ting");
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.09f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.045f);
    EXPECT_TRUE(system->TakePlays().empty()) << "taking the plays empties the record";
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
}

TEST_F(AudioSourceTest, ListenerVolumeAndMuteReachPlayingVoices) {
    source->SetClip(Clip("bgm", 10));
    source->SetVolume(0.8f);
    source->Play();
    ASSERT_EQ(backend->voices.size(), 1u);
    VoiceId id = backend->voices.begin()->first;

    AudioListener::SetVolume(0.5f);
    // The new volume is checked after a frame, when the system has passed it to the running voice:
    // 0.8 * 0.5 = 0.4.
    Frames(1);
    EXPECT_FLOAT_EQ(backend->voices.at(id).volume, 0.4f);
    source->SetMute(true);
    Frames(1);
    EXPECT_FLOAT_EQ(backend->voices.at(id).volume, 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "a muted source keeps playing";
    // Unmuting brings back the source's 0.8, so the zero now comes from the listener alone.
    AudioListener::SetVolume(0);
    source->SetMute(false);
    Frames(1);
    EXPECT_FLOAT_EQ(backend->voices.at(id).volume, 0.0f);
}

// A one-second clip lasts 64 / pitch frames. Stopping one frame short and then running the last
// one pins the end from both sides. The same source is used for all three pitches, so a finished
// clip must also leave it ready to play again.
TEST_F(AudioSourceTest, NonLoopingClipStopsPlayingWhenItWouldEnd) {
    struct Case {
        float pitch;
        int framesWhilePlaying;
    };
    for (Case c : {Case{1, 64}, Case{2, 32}, Case{0.5f, 128}}) {
        SCOPED_TRACE(c.pitch);
        source->SetClip(Clip("win", 1));
        source->SetPitch(c.pitch);
        source->Play();
        Frames(c.framesWhilePlaying - 1);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(backend->voices.size(), 1u);
        Frames(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(backend->voices.empty()) << "the backend is told the voice ended";
        EXPECT_FLOAT_EQ(source->time(), 0);
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndGoesOn) {
    source->SetClip(Clip("hiss", 0.5f));
    source->SetLoop(true);
    source->Play();
    Frames(48);  // 0.75 s
    EXPECT_TRUE(source->isPlaying());
    // 48 frames are 0.75 s, and one pass of the 0.5 s clip is taken off, which leaves 0.25 s.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    EXPECT_TRUE(backend->voices.begin()->second.loop);
    auto plays = system->TakePlays();
    // Wrapping round is not a new play, so one record is expected although the clip has started
    // over.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FALSE(plays[0].oneShot);
}

TEST_F(AudioSourceTest, PauseHoldsPositionUntilUnPause) {
    source->SetClip(Clip("voice", 1));
    source->Play();
    Frames(32);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices.begin()->second.paused);
    // These 120 frames are longer than the whole clip, so the clip would end here if paused time
    // counted.
    Frames(120);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    source->UnPause();
    EXPECT_FALSE(backend->voices.begin()->second.paused);
    // 32 frames were played before the pause, so 31 more make 63 and the 64th ends the clip.
    Frames(31);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsOneShotsToo) {
    source->SetClip(Clip("a", 1));
    source->Play();
    Frames(30);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(backend->voices.size(), 1u) << "the restarted clip replaces the old voice";
    // Unlike a second Play, a one-shot adds a voice beside the clip's; Stop then has to end both.
    source->PlayOneShot(Clip("b", 1));
    EXPECT_EQ(backend->voices.size(), 2u);
    source->Stop();
    EXPECT_TRUE(backend->voices.empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceSilencesIt) {
    source->SetClip(Clip("a", 5));
    source->Play();
    source->PlayOneShot(Clip("b", 5));
    source->SetEnabled(false);
    EXPECT_TRUE(backend->voices.empty());
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(true);
    source->Play();
    world.Destroy(&source->gameObject());
    // The frame lets the destruction take effect. After it the source pointer must not be used, so
    // the checks ask the backend and the system.
    Frames(1);
    EXPECT_TRUE(backend->voices.empty());
    EXPECT_EQ(system->activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabled) {
    auto* other = world.CreateGameObject("Auto");
    // The object is made inactive first so that the clip is already set when activation triggers
    // the automatic start. Play-on-awake is not set here, so this also checks that it is on by
    // default.
    other->SetActive(false);
    auto* auto_ = other->AddComponent<AudioSource>();
    auto_->SetClip(Clip("loop", 1));
    other->SetActive(true);
    EXPECT_TRUE(auto_->isPlaying());
}

// Volume is held to 0 to 1, and a pitch of 7 comes down to the upper limit of 3.
TEST_F(AudioSourceTest, VolumeAndPitchStayInTheirRanges) {
    const std::pair<float, float> volumes[] = {{-0.5f, 0}, {0.25f, 0.25f}, {1.5f, 1}};
    for (auto [in, out] : volumes) {
        source->SetVolume(in);
        EXPECT_FLOAT_EQ(source->volume(), out);
    }
    source->SetPitch(7);
    EXPECT_FLOAT_EQ(source->pitch(), 3);
}

TEST(AudioSourceWithoutSystemTest, PlaysNothingAndSaysWhy) {
    World world;
    auto* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Clip("a", 1));
    // Marks the place in the log, so lines written earlier, also by other tests in the process,
    // are not counted.
    uint64_t mark = Log::NextIndex();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    auto lines = Log::LinesSince(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "AudioSource.Play: the world has no AudioSystem");
}

}  // namespace
}  // namespace nf
