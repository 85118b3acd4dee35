/*
 * Pins down how the game's stored settings are read and written: the key names, their defaults,
 * what counts as switched on, and when a value reaches the file. GamePreferences works on
 * whichever Preferences store is installed. Most checks use the in-memory store from DataTest,
 * while the bonus test installs one backed by a file and reads that file through separate
 * Preferences objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "DataTest.h"
#include "data/GamePreferences.h"
#include "data/StoredKeys.h"

namespace nf::test {
namespace {

// Every test begins with the empty store that DataTest installs, so no key is present until the
// test sets it.
class GamePreferencesTest : public DataTest {};

// Every stored key, read while it is absent, gives the default the game has always read it with.
TEST_F(GamePreferencesTest, AbsentKeysReadAsTheirDefaults) {
    // The name is spelled out here because saved values are found by it: a renamed key would no
    // longer reach what players have stored.
    struct IntCase {
        IntKey key;
        const char* name;
        int expected;
    };
    for (const IntCase& c : {IntCase{StoredKeys::ClearedData, "CLEARED_DATA", 0},
                             IntCase{StoredKeys::HasPlayed, "HasPlayed", 0},
                             IntCase{StoredKeys::ControlMode, "ToggleMode", 1},
                             IntCase{StoredKeys::Vibrate, "SettingVibrate", 1},
                             IntCase{StoredKeys::RatingPopupShown, "RATING_POPUP", 0},
                             IntCase{StoredKeys::DailyBonus, "DailyBonus", 0},
                             IntCase{StoredKeys::LocalNotifications, "LOCAL_NOTI", 1},
                             IntCase{StoredKeys::NotificationPopupShown, "PROMPT_POPUP", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.key.name, c.name);
        EXPECT_EQ(GamePreferences::Get(c.key), c.expected);
    }
    struct FloatCase {
        FloatKey key;
        const char* name;
    };
    // The volumes and scroll positions share one default, 1, so the cases carry no expected value.
    for (const FloatCase& c : {FloatCase{StoredKeys::BgmVolume, "BGM_VOLUME"}, FloatCase{StoredKeys::SfxVolume, "SFX_VOLUME"},
                               FloatCase{StoredKeys::VoiceVolume, "VOICE_VOLUME"},
                               FloatCase{StoredKeys::MainBrowserScroll, "MainVerticalNormalizedPosition"},
                               FloatCase{StoredKeys::DailyBrowserScroll, "DailyVerticalNormalizedPosition"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.key.name, c.name);
        EXPECT_EQ(GamePreferences::Get(c.key), 1.0f);
    }
    EXPECT_EQ(GamePreferences::Get(StoredKeys::FirstLoginDate), "");
    EXPECT_FALSE(prefs().HasKey(StoredKeys::Vibrate.name)) << "reading writes nothing";
}

// Only a stored 1 is "on": the switches keep reading other values as off, as they always did.
TEST_F(GamePreferencesTest, OnlyOneIsOn) {
    for (const int stored : {1, 0, 2, -1}) {
        GamePreferences::Set(StoredKeys::Vibrate, stored);
        EXPECT_EQ(GamePreferences::IsOn(StoredKeys::Vibrate), stored == 1) << stored;
    }
    GamePreferences::SetOn(StoredKeys::Vibrate, false);
    // The loop left -1 in the store, so a 0 here was really written and is not the default of an
    // absent key.
    EXPECT_EQ(prefs().GetInt(StoredKeys::Vibrate.name), 0);
}

// The bonus offer's gems reach the file at once (the hub may pay them only after a restart); the hub's
// clearing after paying waits for the next save.
TEST_F(GamePreferencesTest, TheDailyBonusIsFlushedWhenStoredAndClearedWithTheNextSave) {
    // The process id in the folder's name keeps test runs at the same time out of each other's
    // files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nf-game-preferences-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "preferences.json";
    Preferences::Install(std::make_unique<Preferences>(file));

    GamePreferences::StoreDailyBonus(300);
    // A new Preferences object loads the file from disk, so it sees only what was flushed and not
    // what the installed store holds in memory.
    EXPECT_EQ(Preferences(file).GetInt(StoredKeys::DailyBonus.name), 300) << "flushed at once";
    EXPECT_EQ(GamePreferences::DailyBonus(), 300);

    // From here until the save the two differ: memory says 0, the file still 300.
    GamePreferences::ClearDailyBonus();
    EXPECT_EQ(GamePreferences::DailyBonus(), 0);
    EXPECT_EQ(Preferences(file).GetInt(StoredKeys::DailyBonus.name), 300) << "not flushed by the clearing";
    EXPECT_TRUE(GamePreferences::Save());
    EXPECT_EQ(Preferences(file).GetInt(StoredKeys::DailyBonus.name), 0);

    // The file-backed store is replaced before its folder goes, so no later save is aimed at a
    // deleted path.
    Preferences::Install(std::make_unique<Preferences>());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nf::test
