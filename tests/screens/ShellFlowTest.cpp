/*
 * Launches the game from its main scene into the first level and checks the stored progress, the
 * tap sound and how the settings screen pauses and changes the level. The tests share
 * LaunchIntoTheFirstLevel, which must succeed before they read the GameController and
 * PlayerController singletons. After that they tap buttons by name or go back, call Settle so the
 * screen change finishes, and compare the screen stack, the preferences and the singletons' state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "data/CollectionProgress.h"
#include "data/User.h"
#include "engine/audio/AudioListener.h"
#include "engine/template/Instantiate.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "screens/MainController.h"
#include "ui/PopupData.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {
namespace {

using Strings = std::vector<std::string>;

// The game from its start screen with the real scenes, driven as a player would.
class ShellFlowTest : public ShellFixture {
protected:
    // Returns void because gtest's ASSERT macros need it. The two instance checks come before any
    // test dereferences those singletons.
    void LaunchIntoTheFirstLevel() {
        navigator().Load(MainController::MAIN_SCENE_NAME);
        Seconds(0.3f);
        Settle();
        ASSERT_EQ(Screens(), Strings{"Game"});
        ASSERT_TRUE(GameController::instance);
        ASSERT_TRUE(PlayerController::instance);
        Seconds(0.5f);  // the level's warm-up
    }
};

TEST_F(ShellFlowTest, AFirstLaunchWipesTheEmptyStoreAndPlaysMainCollectionOneStageOne) {
    LaunchIntoTheFirstLevel();
    // The fallback 0 differs from the expected 2, so a key that was never written fails here.
    EXPECT_EQ(prefs().GetInt(User::CLEARED_DATA, 0), 2);
    EXPECT_TRUE(prefs().HasKey(User::USER_DATA)) << "the new progress record is stored";
    const auto& playing = GameController::instance->collectionProgress();
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->series_type, SeriesType::Main);
    EXPECT_EQ(playing->collection_id, 1);
    EXPECT_EQ(GameController::instance->m_StageId, 1);
    EXPECT_TRUE(PlayerController::instance->isPlay);
}

// The buttons of the level, settings and popup screens click with the common tap sound.
TEST_F(ShellFlowTest, ButtonsPlayTheTapSound) {
    ASSERT_TRUE(Instantiate("Prefabs/Services", nullptr, world())) << "the persistent managers, the audio manager among them";
    LaunchIntoTheFirstLevel();
    const auto tapSounds = [this](const std::string& button) {
        // The reply is thrown away so that sounds reported before the tap stay out of the count;
        // the repeated expectation of exactly 1 depends on it.
        Drive({{"op", "state"}});
        Tap(button);
        int taps = 0;
        const nlohmann::json state = Drive({{"op", "state"}});
        // The comparison adds 1 for a matching name and 0 otherwise, so other sounds played by the
        // same tap do not count.
        for (const auto& play : state["audio"]) taps += play["name"] == "sfx_button_tap";
        return taps;
    };
    EXPECT_EQ(tapSounds("Settings"), 1);
    Settle();
    EXPECT_EQ(tapSounds("CloseButton"), 1);
    Settle();
    navigator().Add("Popup", PopupData("Leave the level?", PopupType::YES_NO, [] {}, [] {}));
    Settle();
    EXPECT_EQ(tapSounds("NoButton"), 1);
}

TEST_F(ShellFlowTest, SettingsOverALevelPausesItAndClosingAppliesTheSwitches) {
    LaunchIntoTheFirstLevel();
    ASSERT_TRUE(GameController::instance->isVibrate);
    Tap("Settings");
    Settle();
    EXPECT_EQ(Screens(), (Strings{"Game", "Settings"}));
    EXPECT_FALSE(PlayerController::instance->isPlay) << "the laser is paused";

    Tap("SoundToggle");
    Tap("VibrateToggle");
    // Tapping the toggle alone leaves the level's flag as it was; it turns false only after Back
    // has closed the settings.
    EXPECT_TRUE(GameController::instance->isVibrate) << "the level takes the switch when settings close";
    Back();
    Settle();
    EXPECT_EQ(Screens(), Strings{"Game"});
    // With -1 as fallback, 0 proves that the volume was really stored.
    EXPECT_EQ(prefs().GetFloat(AudioManager::PREF_SFX_VOLUME, -1), 0);
    EXPECT_TRUE(PlayerController::instance->isPlay) << "the laser plays again";
    EXPECT_FALSE(GameController::instance->IsSound);
    EXPECT_FALSE(GameController::instance->isVibrate);
    EXPECT_EQ(AudioListener::volume(), 0) << "effects are silent";
}

}  // namespace
}  // namespace nf::test
