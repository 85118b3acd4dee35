// ResetProcessState() puts back every static of the game that outlives a world, whichever test or run
// changed it last.
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "audio/AudioManager.h"
#include "data/ContentTables.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "gameplay/CameraScript.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Tutorial.h"
#include "gameplay/TutorialAuto.h"
#include "platform/Platform.h"
#include "services/FirebaseManager.h"

namespace nf::test {
namespace {

// Changes the statics first, so that each later check can tell a reset value from one that was
// never touched.
TEST_F(GameplayTest, ProcessStateResetPutsBackEveryGameStatic) {
    // An empty result means the tables loaded without an error.
    ASSERT_FALSE(ContentTables::LoadAll().has_value());
    // This change is kept in memory only and never saved, which the last check relies on.
    User::data().gems = 321;
    SessionManager::PlayingSeries = SeriesType::Daily;
    SessionManager::PlayingCollection = 4;
    AudioManager::sfxVolume = 0.25f;
    Tutorial::isTutorial = false;
    TutorialAuto::isTutorial = false;
    FirebaseManager::FirebaseReady.store(true);
    // Building a level sets the controllers' instance handles, so the reset has something to
    // clear.
    MakeLevel(TestStage({{0, 0}, {1, 0}}, {{0, 1}}), true);
    ASSERT_TRUE(GameController::instance);
    ASSERT_TRUE(PlayerController::instance);
    // Puts a template among the loaded resources under a key that the test can ask for afterwards.
    ServeStage(TestStage({{0, 0}, {1, 0}}, {{0, 1}}), "Test/Kept");

    ResetProcessState();

    EXPECT_FALSE(GameController::instance) << "the level's handle";
    EXPECT_FALSE(PlayerController::instance);
    EXPECT_FALSE(CameraScript::instance);
    EXPECT_TRUE(Tutorial::isTutorial);
    EXPECT_TRUE(TutorialAuto::isTutorial);
    EXPECT_EQ(SessionManager::PlayingSeries, SeriesType::Main);
    EXPECT_EQ(SessionManager::PlayingCollection, 1);
    EXPECT_EQ(AudioManager::sfxVolume, -1);
    EXPECT_FALSE(FirebaseManager::FirebaseReady.load());
    EXPECT_NE(&Platform::Vibration(), static_cast<IVibration*>(vibration)) << "the stand-ins go back to the defaults";
    // Unload reports whether it found something under the key, so false shows that the reset had
    // already dropped the template.
    EXPECT_FALSE(Resources::Unload<Template>("Test/Kept")) << "loaded resources are dropped";
    // The record is read again from the store: the unsaved change is gone.
    EXPECT_NE(User::data().gems, 321);
}

}  // namespace
}  // namespace nf::test
