/*
 * Checks how CustomAudioSource sets volume and looping and how its fades end, then the click sound
 * of ButtonAudio. The fixture takes the AudioSource that comes with the component and runs one
 * frame; the tests start clips or fades and step the world. A frame lasts 0.02 s, so the expected
 * volumes follow from counting frames. The button test uses the plain AudioFixture and places the
 * audio manager itself.
 */
#include "AudioFixture.h"
#include "audio/ButtonAudio.h"
#include "audio/CustomAudioSource.h"
#include "engine/ui/Button.h"

namespace nf::test {
namespace {

class CustomAudioSourceTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        custom = world.CreateGameObject("Can")->AddComponent<CustomAudioSource>();
        source = custom->audioSource();
        world.Frame();  // so that frames have their duration
    }
    CustomAudioSource* custom = nullptr;
    AudioSource* source = nullptr;
    // Initialised during construction, so the clip is put in place before SetUp runs.
    std::shared_ptr<AudioClip> hiss = PutClip("Sounds/Sfx/hiss", 0.3f);
};

TEST_F(CustomAudioSourceTest, AddsItsAudioSourceAndPlaysAtTheEffectVolume) {
    ASSERT_NE(source, nullptr);
    for (float volume : {1.0f, 0.0f}) {
        SCOPED_TRACE(volume);
        AudioManager::SetSfxVolume(volume);
        custom->BeginAudioOnce(hiss);
        EXPECT_EQ(source->volume(), volume);
        // On the second pass the source still loops from the first, so this also shows that a
        // one-shot clears the flag.
        EXPECT_FALSE(source->loop());
        EXPECT_TRUE(source->isPlaying());
        custom->BeginLoopAudio(hiss);
        EXPECT_EQ(source->volume(), volume);
        EXPECT_TRUE(source->loop());
    }
}

TEST_F(CustomAudioSourceTest, EndingALoopFadesItOverTheFadeTimeThenStopsItAndRestoresTheVolume) {
    custom->BeginLoopAudio(hiss);
    custom->EndAudioLoop(1);
    EXPECT_NEAR(source->volume(), 0.98f, 1e-5f);  // the first step runs at once
    Frames(10);
    EXPECT_NEAR(source->volume(), 0.78f, 1e-4f);
    Frames(38);
    EXPECT_TRUE(source->isPlaying());
    // Frames since EndAudioLoop: 10 + 38. Steps of 0.02 take fifty to reach zero, give or take
    // float rounding; the cap of 60 ends the loop should the fade never finish.
    int frames = 48;
    while (source->isPlaying() && frames < 60) {
        world.Frame();
        ++frames;
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 51);
    EXPECT_EQ(source->volume(), 1);
}

TEST_F(CustomAudioSourceTest, AFadeTimeOfZeroSilencesAtOnceAndStopsOnTheNextFrame) {
    custom->BeginLoopAudio(hiss);
    custom->EndAudioLoop(0);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_TRUE(source->isPlaying());
    world.Frame();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1);
}

TEST_F(CustomAudioSourceTest, AClipStartedDuringAFadeOutIsStoppedByIt) {
    custom->BeginLoopAudio(hiss);
    custom->EndAudioLoop(0.1f);
    Frames(2);
    // Restarting does not cancel the fade: 0.1 s is five frames, so it ends within the next ten
    // and stops the new clip.
    custom->BeginLoopAudio(hiss);
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(CustomAudioSourceTest, AFadeInTakesFiveTimesItsFadeTimeAndEndsAtExactlyOne) {
    AudioManager::SetSfxVolume(0);
    source->SetClip(hiss);
    source->SetLoop(true);
    // 5 × 2 s is 500 frames of 0.002 each: 250 give 0.5, 490 stay below 1 and 505 pass the end.
    // The effect volume of 0 does not lower the target.
    custom->StartSequence(CustomAudioSource::FadeIn(source, 2));
    EXPECT_TRUE(source->isPlaying());
    Frames(250);  // 5 s
    EXPECT_NEAR(source->volume(), 0.5f, 0.01f);
    Frames(240);
    EXPECT_LT(source->volume(), 1);
    Frames(15);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
}

TEST_F(CustomAudioSourceTest, AFadeInWithoutAFadeTimeEnds) {
    source->SetClip(hiss);
    custom->StartSequence(CustomAudioSource::FadeIn(source, 0));
    world.Frame();
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
}

using ButtonAudioTest = AudioFixture;

TEST_F(ButtonAudioTest, AClickPlaysTheTapEffectOnceTheAudioManagerExists) {
    PutClip("Sounds/Sfx/sfx_button_tap");
    GameObject* go = world.CreateGameObject("Next");
    Button* button = go->AddComponent<Button>();
    go->AddComponent<ButtonAudio>();

    button->onClick.Invoke();  // no audio manager yet
    EXPECT_TRUE(Plays().empty());

    // The button and its ButtonAudio stay as they were, so the manager has to be found at click
    // time.
    PlaceManager();
    button->onClick.Invoke();
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "sfx_button_tap");
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(plays[0].loop);
}

}  // namespace
}  // namespace nf::test
