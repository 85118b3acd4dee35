/*
 * Drives the audio manager through its public calls and checks the results in three places: the
 * state of its sources, the plays recorded by the audio system, and the stored preferences. Clips
 * are put into the resource cache before they are played, because there are no files behind them.
 * Volumes are static and outlive a manager, so the tests rely on the fixture resetting process
 * state and installing new preferences each time. Taking the recorded plays also empties the list,
 * so a test drains it before an action whose own plays it wants to see.
 */
#include <set>

#include "AudioFixture.h"
#include "engine/core/Random.h"

namespace nf::test {
namespace {

using AudioManagerTest = AudioFixture;

TEST_F(AudioManagerTest, AFirstRunReadsTheDefaultsAppliesTheListenerAndSaveWritesAllThreeVolumes) {
    // Starts the listener at a value other than the default, so the later 1 can only come from the
    // first volume read applying it.
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(AudioManager::SfxVolume(), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(Preferences::Instance().HasKey("SFX_VOLUME"));  // reading does not write

    AudioManager::Save();
    for (const char* key : {"BGM_VOLUME", "SFX_VOLUME", "VOICE_VOLUME"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Preferences::Instance().HasKey(key));
        // The fallback of -5 is no valid volume, so it cannot be mistaken for a stored default.
        EXPECT_EQ(Preferences::Instance().GetFloat(key, -5), 1);
    }
}

TEST_F(AudioManagerTest, VolumesAreReadOnceAndStoredOnlyBySave) {
    Preferences::Instance().SetFloat("BGM_VOLUME", 0.5f);
    EXPECT_EQ(AudioManager::BgmVolume(), 0.5f);
    // Changes the store behind the manager's back. The value in memory stays 0.5, and the save
    // below writes it over this 0.25.
    Preferences::Instance().SetFloat("BGM_VOLUME", 0.25f);
    EXPECT_EQ(AudioManager::BgmVolume(), 0.5f);  // kept in memory after the first read

    AudioManager::SetVoiceVolume(0.75f);
    EXPECT_FALSE(Preferences::Instance().HasKey("VOICE_VOLUME"));
    AudioManager::Save();
    EXPECT_EQ(Preferences::Instance().GetFloat("VOICE_VOLUME"), 0.75f);
    EXPECT_EQ(Preferences::Instance().GetFloat("BGM_VOLUME"), 0.5f);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchStoredOffTheFirstEffectSilencesTheGame) {
    Preferences::Instance().SetFloat("SFX_VOLUME", 0);
    PutClip("Sounds/Sfx/key_ting");
    AudioManager& manager = PlaceManager();
    // No volume is read or set before this call, so playing the effect must itself load the stored
    // 0 and pass it to the listener.
    manager.PlaySfx("key_ting", 1, true, false);

    EXPECT_EQ(AudioListener::volume(), 0);
    const auto plays = Plays();
    // A muted effect is still played and recorded, only at volume 0.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].volume, 0);
}

TEST_F(AudioManagerTest, TurningTheSoundSwitchBackOnMakesEffectsAudibleAgain) {
    Preferences::Instance().SetFloat("SFX_VOLUME", 0);
    PutClip("Sounds/Sfx/ting");
    AudioManager& manager = PlaceManager();
    manager.PlaySfx("ting", 1, true, false);
    // Drops the silent play, so that entry 0 below is the one made after switching the sound on.
    Plays();

    AudioManager::SetSfxVolume(1);
    manager.PlaySfx("ting", 1, true, false);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(Plays().at(0).volume, 1);
}

// The scale counts twice: once in the volume set on the source and once in the one-shot itself.
// With the effect volume at 1, a scale of 0.3 gives a source volume of 0.3 and is heard at 0.3 *
// 0.3 = 0.09.
TEST_F(AudioManagerTest, AOneShotSetsTheSourceVolumeAndSoundsAtItsSquare) {
    struct Case {
        const char* name;
        float scale;
        float sourceVolume;
        float heard;
    };
    const Case cases[] = {{"ting", 0.3f, 0.3f, 0.09f}, {"goodresult", 0.5f, 0.5f, 0.25f}, {"winGame", 1, 1, 1}};
    AudioManager& manager = PlaceManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutClip(std::string("Sounds/Sfx/") + c.name);
        manager.PlaySfx(c.name, c.scale, true, false);
        EXPECT_FLOAT_EQ(Source("Sfx").volume(), c.sourceVolume);
        const auto plays = Plays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, c.name);
        EXPECT_TRUE(plays[0].oneShot);
        EXPECT_NEAR(plays[0].volume, c.heard, 1e-6f);
    }
}

TEST_F(AudioManagerTest, ANonOneShotEffectReplacesTheSourcesClipAndLoopsWhenAsked) {
    PutClip("Sounds/Sfx/cut_loop", 0.5f);
    PutClip("Sounds/Sfx/winGame", 0.5f);
    AudioManager& manager = PlaceManager();
    AudioSource& sfx = Source("Sfx");

    manager.PlaySfx("cut_loop", 1, false, true);
    Frames(40);  // 0.8 s: past the clip's end
    EXPECT_TRUE(sfx.isPlaying());
    EXPECT_EQ(sfx.clip()->name(), "cut_loop");

    manager.PlaySfx("winGame", 1, false, false);
    EXPECT_EQ(sfx.clip()->name(), "winGame");
    EXPECT_FALSE(sfx.loop());
    // 30 frames of 0.02 s are 0.6 s, past the end of the 0.5 s clip, so an effect that does not
    // loop has finished.
    Frames(30);
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(audio.activeVoiceCount(), 0u);  // the loop was replaced, not left running

    manager.PlaySfx("cut_loop", 1, false, true);
    manager.StopSfx();
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(audio.activeVoiceCount(), 0u);
}

TEST_F(AudioManagerTest, PlayingAGivenClipLeavesTheSourceVolumeAlone) {
    auto hiss = PutClip("Sounds/Sfx/spray");
    AudioManager& manager = PlaceManager();
    Source("Sfx").SetVolume(0.4f);
    // Passing a clip instead of a name applies the scale to this play alone: 0.4 * 0.5 = 0.2 is
    // heard and the source stays at 0.4.
    manager.PlaySfx(hiss, 0.5f);
    EXPECT_FLOAT_EQ(Source("Sfx").volume(), 0.4f);
    EXPECT_FLOAT_EQ(Plays().at(0).volume, 0.4f * 0.5f);
}

TEST_F(AudioManagerTest, AMissingEffectOrVoiceClipIsReportedOnceAndStaysSilent) {
    struct Case {
        const char* name;
        void (*play)(AudioManager&);
        const char* reported;
    };
    const Case cases[] = {
        {"effect one-shot", [](AudioManager& m) { m.PlaySfx("no_such_effect", 1, true, false); },
         "audioclip not found Sounds/Sfx/no_such_effect"},
        {"effect loop", [](AudioManager& m) { m.PlaySfx("no_such_loop", 1, false, true); },
         "audioclip not found Sounds/Sfx/no_such_loop"},
        {"voice", [](AudioManager& m) { m.PlayVoice("no_such_line", 1, true); },
         "audioclip not found Sounds/Voice/no_such_line"},
    };
    // One manager serves all cases. Each uses its own clip name, because a miss remembered from
    // one case would suppress the report expected in another.
    AudioManager& manager = PlaceManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t mark = Log::NextIndex();
        c.play(manager);
        // The second call must add no error line, as the first miss is remembered.
        c.play(manager);
        EXPECT_EQ(ErrorsSince(mark), std::vector<std::string>{c.reported});  // the only error line
        EXPECT_TRUE(Plays().empty());
    }
    EXPECT_EQ(manager.GetLength("no_such_effect"), 0);
}

TEST_F(AudioManagerTest, ClipsAreCachedByTheirBareNameWhicheverFolderTheyCameFrom) {
    PutClip("Sounds/Sfx/winGame", 2.0f);
    PutClip("Other/winGame", 0.5f);
    AudioManager& manager = PlaceManager();
    // The asset is already in the resource cache, but the length comes from the manager's own
    // cache, which is still empty.
    EXPECT_EQ(manager.GetLength("winGame"), 0);  // never played

    manager.CacheClip("Other/", "winGame");  // a folder ending in "/" gets no second one
    // Finds the entry "winGame" made from the other folder and does not look in Sounds/Sfx, so the
    // length is 0.5 s and not 2 s.
    manager.PlaySfx("winGame", 1, true, false);
    EXPECT_FLOAT_EQ(manager.GetLength("winGame"), 0.5f);
    EXPECT_TRUE(Errors().empty());

    // With false only the manager's entry goes. The next play by name then looks in the effects
    // folder and finds the 2 s clip.
    manager.ClearCacheClip("winGame", false);
    EXPECT_TRUE(ClipAssetCached("Other/winGame"));  // the asset is kept
    manager.PlaySfx("winGame", 1, true, false);
    EXPECT_FLOAT_EQ(manager.GetLength("winGame"), 2.0f);
}

TEST_F(AudioManagerTest, ClearingTheCacheReleasesClipAssetsWhenAsked) {
    PutClip("Sounds/Sfx/ting");
    PutClip("Sounds/Sfx/key_ting");
    PutClip("Sounds/Sfx/get_prize");
    AudioManager& manager = PlaceManager();
    // The last name has no clip and leaves an empty entry, which the clearing below must cope
    // with.
    manager.CacheSfx(std::vector<std::string>{"ting", "key_ting", "get_prize", "no_such_effect"});

    // With true the asset is released along with the entry, while the other cached clips stay
    // untouched.
    manager.ClearCacheClip("ting", true);
    EXPECT_FALSE(ClipAssetCached("Sounds/Sfx/ting"));
    EXPECT_EQ(manager.GetLength("ting"), 0);
    EXPECT_TRUE(ClipAssetCached("Sounds/Sfx/key_ting"));
    manager.ClearCacheClip("never_cached", true);  // nothing to do

    manager.ClearCacheClip();  // the empty entry of the missing clip included
    EXPECT_FALSE(ClipAssetCached("Sounds/Sfx/key_ting"));
    EXPECT_FALSE(ClipAssetCached("Sounds/Sfx/get_prize"));
    EXPECT_EQ(manager.GetLength("key_ting"), 0);

    // The empty entry went too: the missing clip is looked up, and reported, afresh.
    const uint64_t mark = Log::NextIndex();
    manager.PlaySfx("no_such_effect", 1, true, false);
    EXPECT_EQ(ErrorsSince(mark), std::vector<std::string>{"audioclip not found Sounds/Sfx/no_such_effect"});
}

TEST_F(AudioManagerTest, StoppingMusicReleasesItsClipOnlyWhenClearing) {
    PutClip("Sounds/Bgm/A", 10);
    PutClip("Sounds/Bgm/B", 10);
    AudioManager& manager = PlaceManager();
    AudioSource& bgm = Source("Bgm");

    manager.PlayBgm("A", 1);
    // Stopping without clearing leaves the clip on the source, which is how the next track can
    // still release it.
    manager.StopBgm(false);
    EXPECT_FALSE(bgm.isPlaying());
    ASSERT_NE(bgm.clip(), nullptr);
    EXPECT_TRUE(ClipAssetCached("Sounds/Bgm/A"));

    manager.PlayBgm("B", 1);  // another track releases the one before
    EXPECT_FALSE(ClipAssetCached("Sounds/Bgm/A"));
    EXPECT_TRUE(ClipAssetCached("Sounds/Bgm/B"));

    manager.StopBgm(true);
    EXPECT_EQ(bgm.clip(), nullptr);
    EXPECT_FALSE(ClipAssetCached("Sounds/Bgm/B"));
    EXPECT_EQ(audio.activeVoiceCount(), 0u);
}

TEST_F(AudioManagerTest, ARandomEffectComesFromTheListAndAnEmptyListPlaysNothing) {
    PutClip("Sounds/Sfx/a");
    PutClip("Sounds/Sfx/b");
    AudioManager& manager = PlaceManager();
    // A fixed seed makes the 40 picks the same on every run, so the test cannot fail by chance.
    Random::Seed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        manager.PlaySfx(std::vector<std::string>{"a", "b"}, 1);
        for (const auto& play : Plays()) heard.insert(play.clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b"}));

    // The list types are spelled out to reach both overloads, the one taking names and the one
    // taking clips.
    manager.PlaySfx(std::vector<std::string>{}, 1);
    manager.PlaySfx(std::vector<std::shared_ptr<AudioClip>>{}, 1);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(AudioManagerTest, MusicOfTheSameClipOnlyChangesItsVolumeAnotherClipReplacesIt) {
    PutClip("Sounds/Bgm/A", 10);
    PutClip("Sounds/Bgm/B", 10);
    AudioManager& manager = PlaceManager();
    AudioSource& bgm = Source("Bgm");

    manager.PlayBgm("A", 1);
    // Music volume is the music setting times 0.2 times the scale of the call: 1 * 0.2 * 1 here,
    // and 0.1 once the scale is 0.5.
    EXPECT_FLOAT_EQ(bgm.volume(), 0.2f);
    Frames(5);
    const float position = bgm.time();
    // Discards the record of the first start, so an empty list below means the track was not
    // started again.
    Plays();

    manager.PlayBgm("A", 0.5f);
    EXPECT_FLOAT_EQ(bgm.volume(), 0.1f);
    EXPECT_TRUE(Plays().empty());  // not restarted
    EXPECT_FLOAT_EQ(bgm.time(), position);

    manager.PlayBgm("B", 1);
    EXPECT_EQ(bgm.clip()->name(), "B");
    EXPECT_FLOAT_EQ(bgm.volume(), 0.2f);
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_EQ(audio.activeVoiceCount(), 1u);

    manager.PlayBgm("B", 0.5f);
    // Reaches the source at once, without another play call: 0.5 * 0.2 * 0.5 = 0.05.
    AudioManager::SetBgmVolume(0.5f);  // the track's own scale still applies
    EXPECT_FLOAT_EQ(bgm.volume(), 0.5f * 0.2f * 0.5f);

    manager.SetPauseBgm(true);
    EXPECT_FALSE(bgm.isPlaying());
    manager.SetPauseBgm(false);
    EXPECT_TRUE(bgm.isPlaying());
    manager.StopBgm(true);
    EXPECT_EQ(bgm.clip(), nullptr);
}

TEST_F(AudioManagerTest, AVoiceClipPlaysOnceAndReportsItsLength) {
    auto line = PutClip("Sounds/Voice/hello", 1.5f);
    AudioManager& manager = PlaceManager();
    AudioManager::SetVoiceVolume(0.5f);
    EXPECT_FLOAT_EQ(manager.PlayVoice(line, 1), 1.5f);
    EXPECT_FLOAT_EQ(Source("Voice").volume(), 0.5f);
    // The voice setting of 0.5 counts twice, once on the source and once in the play, which gives
    // 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Plays().at(0).volume, 0.25f);
}

TEST_F(AudioManagerTest, AVoiceByNameComesFromTheVoiceFolderOnceOrAsTheSourcesClip) {
    PutClip("Sounds/Voice/hello", 1.5f);
    AudioManager& manager = PlaceManager();
    AudioSource& voice = Source("Voice");
    AudioManager::SetVoiceVolume(0.5f);

    manager.PlayVoice("hello", 0.5f, true);
    // The voice setting of 0.5 times the scale of 0.5.
    EXPECT_FLOAT_EQ(voice.volume(), 0.25f);
    const auto once = Plays();
    ASSERT_EQ(once.size(), 1u);
    EXPECT_TRUE(once[0].oneShot);
    // A one-shot does not occupy the source's clip slot, whereas the call with false below assigns
    // the clip to the source.
    EXPECT_EQ(voice.clip(), nullptr);

    manager.PlayVoice("hello", 1, false);
    ASSERT_NE(voice.clip(), nullptr);
    EXPECT_EQ(voice.clip()->name(), "hello");
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FLOAT_EQ(manager.GetLength("hello"), 1.5f);
}

TEST_F(AudioManagerTest, ALaterCopyDestroysItselfAndTheFirstSurvivesScreenChanges) {
    AudioManager& first = PlaceManager();
    AudioManager& copy = PlaceManager();
    // Taken before the frame, since the reference to the copy is invalid once it has destroyed
    // itself; this handle turns false instead.
    Ref<GameObject> copyObject(&copy.gameObject());
    world.Frame();
    world.DestroyScreenObjects();
    EXPECT_EQ(AudioManager::instance.Get(), &first);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_FALSE(copyObject);  // destroyed
}

}  // namespace
}  // namespace nf::test
