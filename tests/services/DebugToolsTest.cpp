/*
 * Covers the debug manager, the objects that depend on it, the debug menu's speed and frame rate
 * controls, and the on-screen text helper. Most tests create a manager with a chosen build flavour
 * first, because debug-only objects take their active state from it. The manager is a static
 * singleton, so a test that needs both flavours resets it between rounds. The frame rate test
 * counts frames by hand against the refresh window.
 */
#include <memory>
#include <string>

#include "HostFixture.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/DebugInfoScript.h"
#include "services/DebugManager.h"
#include "services/DebugSwitchActive.h"
#include "services/ShowDirectInfo.h"

namespace nf::test {
namespace {

// The frame rate in a readout "FPS: {0}, Monster spawned: 0".
double ReadoutFps(const std::string& readout) {
    // In "FPS: 60, Monster spawned: 0" the prefix is 5 characters and this tail 20, which leaves
    // the 2 characters "60" for the number.
    const std::string tail = ", Monster spawned: 0";
    // The length is checked before compare, since subtracting the tail's size from a shorter text
    // would wrap around. The result -1 marks a text of another form and is no possible frame rate.
    if (readout.rfind("FPS: ", 0) != 0 || readout.size() < tail.size() + 5 ||
        readout.compare(readout.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    return std::stod(readout.substr(5, readout.size() - 5 - tail.size()));
}

// The engine with the shipped content; each test picks the build flavour before creating the manager.
class DebugToolsTest : public HostFixture {
protected:
    void SetUp() override { StartHost(); }

    GameObject* CreateManager(bool developmentBuild) {
        // The flavour comes first because the manager settles its active state when it is added,
        // before any frame runs.
        DebugManager::SetDevelopmentBuildForTests(developmentBuild);
        GameObject* object = world().CreateGameObject("DebugManager");
        object->AddComponent<DebugManager>();
        return object;
    }
};

TEST_F(DebugToolsTest, OnlyADevelopmentBuildIsInDebugModeAndKeepsDebugOnlyObjects) {
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        GameObject* manager = CreateManager(development);
        EXPECT_EQ(DebugManager::IsDebugMode(), development);
        EXPECT_EQ(manager->activeSelf(), development);
        EXPECT_TRUE(world().IsKeptAcrossScreens(manager));

        GameObject* debugOnly = world().CreateGameObject("DebugOnly");
        debugOnly->AddComponent<DebugSwitchActive>();
        EXPECT_EQ(debugOnly->activeSelf(), development);

        // The game's debug menu, with its on-screen button, exists only in the development build.
        GameObject* menu = Instantiate("Prefabs/DebugMenu", nullptr, world());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->activeInHierarchy(), development);

        world().DestroyImmediate(menu);
        world().DestroyImmediate(debugOnly);
        world().DestroyImmediate(manager);
        // Clears the static state, so the second round's manager is not taken for a later copy of
        // the first.
        DebugManager::ResetForTests();
    }
}

TEST_F(DebugToolsTest, ALaterManagerDestroysItselfAndNoManagerMeansNoDebugMode) {
    EXPECT_FALSE(DebugManager::IsDebugMode());
    GameObject* first = CreateManager(true);
    GameObject* copy = CreateManager(true);
    Ref<GameObject> copyRef(copy);
    // The copy is gone after this frame, and the first manager stays the instance.
    host->Frame();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(&DebugManager::instance->gameObject(), first);
}

TEST_F(DebugToolsTest, FastForwardCyclesTheTimeScaleOneThreeFiveSeven) {
    CreateManager(true);
    GameObject* menu = Instantiate("Prefabs/DebugMenu", nullptr, world());
    auto* debug = menu->GetComponent<DebugInfoScript>();
    ASSERT_NE(debug, nullptr);
    std::vector<float> scales;
    for (int tap = 0; tap < 5; ++tap) {
        debug->ToggleFastForward(tap % 2 == 0);  // the flag does not matter
        scales.push_back(world().time().timeScale);
    }
    // Starting from 1, the taps give 3, 5 and 7, wrap to 1 and begin again at 3, which the label
    // then shows.
    EXPECT_EQ(scales, (std::vector<float>{3, 5, 7, 1, 3}));
    EXPECT_EQ(debug->m_FastForwardLabel->text, "SPEED x3");

    debug->ToggleMenu(true);
    EXPECT_TRUE(debug->debugMenu->activeSelf());
    debug->ToggleMenu(false);
    EXPECT_FALSE(debug->debugMenu->activeSelf());
}

TEST_F(DebugToolsTest, TheFrameRateIsRecomputedOncePerRefreshWindow) {
    CreateManager(true);
    auto* debug = Instantiate("Prefabs/DebugMenu", nullptr, world())->GetComponent<DebugInfoScript>();
    host->Frame();
    EXPECT_EQ(debug->fps->text, "");
    debug->ToggleFPS(true);
    // 1/60 s frames: the window of 0.5 s fills after 30 frames, the 31st recomputes.
    for (int i = 0; i < 30; ++i) host->Frame();
    // The first window is not complete yet, so the readout shows 0 rather than an estimate.
    EXPECT_EQ(debug->fps->text, "FPS: 0, Monster spawned: 0");
    host->Frame();
    const std::string measured = debug->fps->text;
    EXPECT_NEAR(ReadoutFps(measured), 60, 0.01) << measured;
    world().time().timeScale = 2;  // the window counts scaled time: half as many frames fill it
    // At scale 2 a frame counts 1/30 s, so the window needs about 15 frames. Ten are too few for a
    // new value, and the 16 that follow carry it past the next recomputation, which reads 30
    // because the time is scaled.
    for (int i = 0; i < 10; ++i) host->Frame();
    EXPECT_EQ(debug->fps->text, measured);  // repeated between recomputations
    for (int i = 0; i < 16; ++i) host->Frame();
    EXPECT_NEAR(ReadoutFps(debug->fps->text), 30, 0.01) << debug->fps->text;
    debug->ToggleFPS(false);
    EXPECT_EQ(debug->fps->text, "");
}

TEST_F(DebugToolsTest, ShowDirectInfoPlacesItsCanvasAndIgnoresARepeatedText) {
    GameObject* object = world().CreateGameObject("Info");
    auto* info = object->AddComponent<ShowDirectInfo>();
    info->canvasPrefab = "Prefabs/DirectInfoCanvas";
    // The canvas and its text exist only after this first frame, so SetText comes later.
    host->Frame();
    ASSERT_TRUE(info->m_Canvas);
    ASSERT_TRUE(info->m_Text);
    info->SetText(42);
    EXPECT_EQ(info->m_Text->text, "42");
    // A marker written past SetText: it survives only if the next call returns without writing.
    // That call also shows that the number 42 and the string "42" count as the same text.
    info->m_Text->text = "changed elsewhere";
    info->SetText("42");  // the same text: nothing happens
    EXPECT_EQ(info->m_Text->text, "changed elsewhere");
    info->SetText(std::string("Test video: reward earned"));
    EXPECT_EQ(info->m_Text->text, "Test video: reward earned");
}

}  // namespace
}  // namespace nf::test
