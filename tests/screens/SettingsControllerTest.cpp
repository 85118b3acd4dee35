/*
 * Opens the settings scene over a recording screen, works its switches and language arrows, and
 * checks the look, the live audio and language state, and the stored preferences. Tests that start
 * from stored values write them before Open(), since the switches take their state as the scene
 * comes up. The moment of storing differs: vibration is written at the tap, while sound is written
 * when the screen closes, so the order of taps, Close() and preference reads matters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "data/Const.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "screens/SettingsController.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {
namespace {

using Strings = std::vector<std::string>;

// The real settings scene added over a recording "Home" screen.
class SettingsControllerTest : public ShellFixture {
protected:
    void SetUp() override {
        // Home must stand before settings is added: it is the screen that closing returns to, and
        // its recorder counts the refocus.
        ShellFixture::SetUp();
        PutRecordingScene("Home");
        navigator().Load("Home");
        Frames(1);
    }
    void Open() {
        navigator().Add(SettingsController::SETTINGS_SCENE_NAME);
        Settle();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments; the one-name lists elsewhere do not need them.
        ASSERT_EQ(Screens(), (Strings{"Home", "Settings"}));
    }
    void Close() {
        // Leaves by the back key and waits until the screen is gone, so preferences written on
        // closing can be read right after this call.
        Back();
        Settle();
        ASSERT_EQ(Screens(), Strings{"Home"});
    }
    // Usable only while settings is open, because neither the object nor its Toggle is checked for
    // null.
    bool IsOn(const char* toggle) { return world().Find(toggle)->GetComponent<Toggle>()->isOn(); }
};

// The first two values are what is stored beforehand, the last two what the switches must then
// show.
struct StoredCase {
    const char* name;
    float sfxVolume;
    int vibrate;  // -1: never written
    bool soundOn;
    bool vibrateOn;
    // The test library finds this by argument lookup and prints the case name in its messages
    // instead of raw bytes.
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsStoredTest : public SettingsControllerTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsStoredTest, TheSwitchesShowTheStoredSettings) {
    const StoredCase& c = GetParam();
    prefs().SetFloat(AudioManager::PREF_SFX_VOLUME, c.sfxVolume);
    // With -1 the key stays absent, so that case tests the default and not a stored value.
    if (c.vibrate >= 0) prefs().SetInt(Const::PREF_VIBRATE, c.vibrate);
    Open();
    EXPECT_EQ(IsOn("SoundToggle"), c.soundOn);
    EXPECT_EQ(IsOn("VibrateToggle"), c.vibrateOn);
}

// A volume of 0.3 still counts as on, as the sound switch is off only at 0 in these cases.
// Vibration is on for 1 or an absent key, and off for 0 and for 2.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsStoredTest,
                         ::testing::Values(StoredCase{"Defaults", 1, -1, true, true},
                                           StoredCase{"BothOff", 0, 0, false, false},
                                           StoredCase{"QuietSoundIsOn", 0.3f, 1, true, true},
                                           StoredCase{"VibrateOtherValueIsOff", 1, 2, true, false}),
                         [](const ::testing::TestParamInfo<StoredCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SettingsControllerTest, SwitchingSoundOffSilencesAtOnceAndIsStoredOnClose) {
    Open();
    Tap("SoundToggle");
    EXPECT_FALSE(IsOn("SoundToggle"));
    EXPECT_EQ(AudioListener::volume(), 0) << "muted at once";
    // Absence is checked before closing, as a stored 0 would show that the tap itself had written
    // the value.
    EXPECT_FALSE(prefs().HasKey(AudioManager::PREF_SFX_VOLUME)) << "stored only on close";
    Close();
    // The fallback of -1 is no valid result, so a key that was not written cannot pass as silence.
    EXPECT_EQ(prefs().GetFloat(AudioManager::PREF_SFX_VOLUME, -1), 0);
    EXPECT_EQ(AudioManager::SfxVolume(), 0);
    EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(SettingsControllerTest, SoundSwitchedOffAndOnBeforeClosingStaysOn) {
    Open();
    Tap("SoundToggle");
    Tap("SoundToggle");
    EXPECT_TRUE(IsOn("SoundToggle"));
    Close();
    // The switch ends where it began, yet closing still writes the key: without it the fallback of
    // -1 would be returned.
    EXPECT_EQ(prefs().GetFloat(AudioManager::PREF_SFX_VOLUME, -1), 1);
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(SettingsControllerTest, TheVibrationSwitchWritesItsPreferenceAndTheCloseButtonClosesLikeBack) {
    Open();
    Tap("VibrateToggle");
    // Read while the screen is still open, so it is the tap that stores vibration, unlike sound.
    EXPECT_EQ(prefs().GetInt(Const::PREF_VIBRATE, -1), 0);
    Tap("CloseButton");
    Settle();
    EXPECT_EQ(Screens(), Strings{"Home"});
    EXPECT_EQ(TopRecorder()->refocused, 1);

    // A second visit must read the stored 0 back as off, and the next tap then writes 1.
    Open();
    EXPECT_FALSE(IsOn("VibrateToggle"));
    Tap("VibrateToggle");
    Close();
    EXPECT_EQ(prefs().GetInt(Const::PREF_VIBRATE, -1), 1);
}

TEST_F(SettingsControllerTest, TheSwitchesShowTheirStateWithTheirLook) {
    prefs().SetFloat(AudioManager::PREF_SFX_VOLUME, 0);
    Open();
    // Gives the switch time to reach its final look, since the knob alphas below are compared with
    // exactly 0 and 1.
    Seconds(0.3f);
    GameObject& sound = *world().Find("SoundToggle");
    // Looks below the given switch, because a world-wide search by name could meet the other
    // switch's parts. The lambdas hold references, so they are valid only while this scene stands.
    auto part = [&sound](const char* name) -> GameObject& { return sound.transform().Find(name)->gameObject(); };
    auto alpha = [&part](const char* name) { return part(name).GetComponent<Image>()->color.a; };
    Image* track = sound.GetComponent<Image>();
    EXPECT_FALSE(part("OnLabel").activeSelf());
    EXPECT_TRUE(part("OffLabel").activeSelf());
    ASSERT_TRUE(track->material());
    EXPECT_TRUE(track->material()->grayscale) << "an off switch is grey";
    EXPECT_FLOAT_EQ(alpha("KnobOn"), 0);
    EXPECT_FLOAT_EQ(alpha("KnobOff"), 1);

    Tap("SoundToggle");
    Seconds(0.3f);
    EXPECT_TRUE(part("OnLabel").activeSelf());
    EXPECT_FALSE(part("OffLabel").activeSelf());
    // Grey comes from a material on the track; switched on, the track has none at all.
    EXPECT_FALSE(track->material());
    EXPECT_FLOAT_EQ(alpha("KnobOn"), 1);
    EXPECT_FLOAT_EQ(alpha("KnobOff"), 0);
}

std::string TextOf(World& world, const char* path) {
    GameObject* object = world.Find(path);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    // A missing object or text gives a marker such as "<no text Title>", so the failed comparison
    // names the path instead of crashing.
    return text ? text->text : "<no text " + std::string(path) + ">";
}

// The arrows step through the offered languages (wrapping at both ends); every text on screen changes at
// once, the row shows the language's own name and the choice is stored with the other settings.
TEST_F(SettingsControllerTest, TheLanguageArrowsSwitchEveryTextAtOnceAndStoreTheChoice) {
    Open();
    EXPECT_EQ(TextOf(world(), "LanguageName"), "English");
    EXPECT_EQ(TextOf(world(), "Title"), "SETTINGS");
    Tap("LanguageNext");
    EXPECT_EQ(Localization::Current(), "es");
    EXPECT_EQ(TextOf(world(), "LanguageName"), "Español");
    EXPECT_EQ(TextOf(world(), "Title"), "AJUSTES") << "redrawn without a frame in between";
    // The first step back undoes the step to Spanish and returns to English; the second goes past
    // the first language and so lands on the last.
    Tap("LanguagePrevious");
    Tap("LanguagePrevious");
    EXPECT_EQ(Localization::Current(), "id") << "wraps to the last language";
    EXPECT_EQ(TextOf(world(), "LanguageName"), "Bahasa Indonesia");
    EXPECT_EQ(TextOf(world(), "Title"), "PENGATURAN");
    Close();
    EXPECT_EQ(prefs().GetString(StoredKeys::Language.name), "id");

    // The next open shows the choice.
    Open();
    EXPECT_EQ(TextOf(world(), "LanguageName"), "Bahasa Indonesia");
}

TEST_F(SettingsControllerTest, AStoredLanguageIsShownAtStartUnlessTheContentNoLongerOffersIt) {
    // The system language differs from the stored one, so the result shows which of the two was
    // used.
    Localization::SetSystemLanguages({"de-CH"});
    prefs().SetString(StoredKeys::Language.name, "ru");
    SettingsController::ApplyStoredLanguage();
    EXPECT_EQ(Localization::Current(), "ru");
    EXPECT_EQ(Localization::Text("settings.title"), "НАСТРОЙКИ");

    ASSERT_TRUE(Localization::Choose(""));
    prefs().SetString(StoredKeys::Language.name, "xx");
    SettingsController::ApplyStoredLanguage();
    // "xx" is not offered, so the stored value is passed over and the system's "de-CH" is matched
    // by its language part, "de".
    EXPECT_EQ(Localization::Current(), "de") << "the system's language";
}

}  // namespace
}  // namespace nf::test
