/*
 * Checks the global service registry: services installed in Platform are the ones its accessors
 * return until Reset brings back defaults. The second test installs the whole offline set with a
 * real dispatcher, makes calls through several services, and finds their records in one shared
 * file in call order.
 */
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/World.h"
#include "platform/OfflineAnalytics.h"
#include "platform/OfflineServices.h"
#include "platform/Platform.h"
#include "platform/RecordingVibration.h"

#include "PlatformTestSupport.h"

namespace nf::test {
namespace {

class PlatformInstallTest : public PlatformTest {
protected:
    void TearDown() override {
        // Services installed by a test may log to a file in the test's folder, so they are dropped
        // before the base class deletes it.
        Platform::Reset();
        PlatformTest::TearDown();
    }
};

TEST_F(PlatformInstallTest, InstalledServicesReplaceTheDefaultsUntilReset) {
    auto& vibration = Platform::Install(std::make_unique<RecordingVibration>());
    EXPECT_EQ(&Platform::Vibration(), &vibration);
    Platform::Vibration().Vibrate();
    EXPECT_EQ(vibration.pulseCount(), 1);

    Platform::Reset();
    auto* fresh = dynamic_cast<RecordingVibration*>(&Platform::Vibration());
    ASSERT_NE(fresh, nullptr);
    // The first object had counted one pulse, so zero shows that Reset made a new one.
    EXPECT_EQ(fresh->pulseCount(), 0);
}

TEST_F(PlatformInstallTest, OfflineServicesShareOneEventFileInTheDataFolder) {
    World world;
    auto& dispatcher = world.AddSystem<MainThreadDispatcher>();
    OfflineServices::Settings settings;
    settings.dataDir = folder;
    settings.dispatcher = &dispatcher;
    settings.attributionDeveloperKey = "";
    OfflineServices::Install(settings);

    Platform::Analytics().LogEvent("game_event_release", "win_DAILY", "3");
    Platform::Analytics().SetCustomKey("LastGameInfo", "series Daily, collection 1, part 3");
    bool initialised = false;
    Platform::Social().Init([&] { initialised = true; });
    EXPECT_FALSE(initialised);  // completes on the main thread at the next frame
    world.Frame();
    EXPECT_TRUE(initialised);
    Platform::Social().LogAppEvent("win_DAILY3", 1.0f);

    const auto records = ReadJsonLines(folder / OfflineServices::kEventFile);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["parameter"], "win_DAILY");
    EXPECT_EQ(records[1]["key"], "LastGameInfo");
    EXPECT_EQ(records[2]["type"], "initialise");
    EXPECT_EQ(records[3]["name"], "win_DAILY3");
    // Writing to the file does not use up the pending records: the same four can still be taken
    // from memory.
    EXPECT_EQ(Platform::EventLog().TakePending().size(), 4u);
    EXPECT_EQ(Platform::AttributionDeveloperKey(), "");
}

}  // namespace
}  // namespace nf::test
