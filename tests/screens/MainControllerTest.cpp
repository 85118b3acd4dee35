/*
 * Runs the start screen against a prepared store and checks which screen it opens, with what data
 * and under what session state. StoreProgress and the wipe tests write the store as an earlier run
 * would have left it, and the launch then has to read it back. The screens it can lead to are
 * recorders, so the data object they receive can be examined. Further tests cover the navigator's
 * setup, the preloaded win sound and a paint request without a collection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/template/Instantiate.h"
#include "screens/MainController.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {
namespace {

using Strings = std::vector<std::string>;

// Every part of the collection obtained, and painted when asked.
void Obtain(UserData& user, SeriesType series, int id, bool painted) {
    // The entry is part of `user`, so the changes reach the record that is saved afterwards.
    std::shared_ptr<CollectionProgress> prog = user.GetSeries(series).GetCollection(id);
    for (int part : prog->Data()->parts_id) prog->AddCollectionPart(part);
    if (painted) prog->SetPaintComplete();
}

// The real start and loading scenes; the screens the start screen opens are recorders.
class MainControllerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        PutRecordingScene("Game");
        PutRecordingScene("ShowCollection");
    }
    // Stores a progress record made by `make` as an earlier run would have left it.
    void StoreProgress(const std::function<void(UserData&)>& make) {
        // Marker 2 means the old layout is already wiped. Without it the launch would clear the
        // progress stored here.
        prefs().SetInt(User::CLEARED_DATA, 2);
        make(User::data());
        ASSERT_TRUE(User::Save());
        // Drops the record in memory after saving, so the launch has to work from the stored one.
        User::ResetForTests();
    }
    // Places "Main" and runs until the screen it opens is in place.
    void Launch() {
        navigator().Load(MainController::MAIN_SCENE_NAME);
        // Waits slightly longer than the start delay, so the load has been requested by the time
        // Settle runs.
        Seconds(MainController::kStartDelaySeconds + 0.05f);
        Settle();
        ASSERT_NE(Screens(), Strings{"Main"});
    }
};

TEST_F(MainControllerTest, TheCreationStepConfiguresTheNavigatorForTheWholeRun) {
    navigator().Load("Main");
    Frames(1);
    EXPECT_EQ(navigator().shieldColor(), Color(0, 0, 0, 0.4f));
    EXPECT_EQ(navigator().loadingSceneName(), "Loading");
    EXPECT_EQ(Screens(), Strings{"Main"});
}

// The one-time wipe of installs with an old data layout.
struct WipeCase {
    const char* name;
    int marker;  // -1: no marker stored
    bool wiped;
    friend void PrintTo(const WipeCase& c, std::ostream* os) { *os << c.name; }
};

class MainWipeTest : public MainControllerTest, public ::testing::WithParamInterface<WipeCase> {};

TEST_P(MainWipeTest, OldDataIsWipedExactlyOnce) {
    const WipeCase& c = GetParam();
    // A negative marker leaves the key unset, as on a fresh install, which differs from storing 0.
    if (c.marker >= 0) prefs().SetInt(User::CLEARED_DATA, c.marker);
    // An unrelated key shows whether the wipe clears more than the progress record.
    prefs().SetString("LegacyLayout", "v0");
    prefs().SetString(User::USER_DATA, R"({"gems": 500})");
    Launch();
    // After a wipe the marker reads 2, which stops the next launch from wiping again. The
    // "AlreadyWiped" case keeps its own marker, its legacy key and its 500 gems.
    EXPECT_EQ(prefs().GetInt(User::CLEARED_DATA, 0), c.wiped ? 2 : c.marker);
    EXPECT_EQ(prefs().HasKey("LegacyLayout"), !c.wiped);
    EXPECT_EQ(User::data().gems, c.wiped ? 0 : 500);

    // A second launch of the same store keeps what the first one left.
    User::ResetForTests();
    // A value that a second wipe would turn back into 0.
    User::data().gems = 42;
    ASSERT_TRUE(User::Save());
    User::ResetForTests();
    Launch();
    EXPECT_EQ(User::data().gems, 42);
}

INSTANTIATE_TEST_SUITE_P(Markers, MainWipeTest,
                         ::testing::Values(WipeCase{"FirstLaunch", -1, true}, WipeCase{"OldLayout", 1, true},
                                           WipeCase{"AlreadyWiped", 2, false}),
                         [](const ::testing::TestParamInfo<WipeCase>& testInfo) { return std::string(testInfo.param.name); });

// Where a launch resumes.
struct ResumeCase {
    const char* name;
    std::function<void(UserData&)> progress;
    const char* screen;
    bool paint;  // the hub opens on the paint phase of (series, id)
    SeriesType series;
    // Read only when `paint` is true, so the other cases can leave it at 0.
    int id;
    friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }
};

class MainResumeTest : public MainControllerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(MainResumeTest, TheStartSequenceOpensTheScreenTheProgressCallsFor) {
    const ResumeCase& c = GetParam();
    StoreProgress(c.progress);
    navigator().Load("Main");
    // Stops short of the 0.2 s delay, so the start screen must still be on top.
    Seconds(0.15f);
    EXPECT_EQ(Screens(), Strings{"Main"}) << "the start screen waits 0.2 s";
    bool loadingShown = false;
    // Goes frame by frame because the loading screen is up only during the load and a longer step
    // could miss it. At 60 frames a second the limit of 30 is half a second.
    for (int i = 0; i < 30 && Screens() == Strings{"Main"}; ++i) {
        Frames(1);
        loadingShown = loadingShown || navigator().isLoadingShown();
    }
    Settle();
    EXPECT_TRUE(loadingShown) << "the load runs under the loading screen";
    EXPECT_EQ(Screens(), Strings{c.screen});
    RecordingScreen* opened = TopRecorder();
    ASSERT_TRUE(opened);
    // One activation shows that the sequence opened the screen a single time.
    EXPECT_EQ(opened->activations, 1);
    if (!c.paint) {
        EXPECT_FALSE(opened->received.has_value()) << "no data object";
        // Holds even where the last win was in the daily series: a launch without pending paint
        // goes on with Main.
        EXPECT_EQ(SessionManager::PlayingSeries, SeriesType::Main);
        return;
    }
    const auto* data = std::any_cast<ShowCollectionSceneData>(&opened->received);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->isShowFlyAnim);
    EXPECT_EQ(data->collectionProgress, User::data().GetSeries(c.series).GetCollection(c.id))
        << "the hub gets the collection inside the progress record, not a copy";
    EXPECT_EQ(SessionManager::PlayingSeries, c.series);
    EXPECT_EQ(SessionManager::PlayingCollection, c.id);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, MainResumeTest,
    ::testing::Values(
        ResumeCase{"NewPlayer", [](UserData&) {}, "Game", false, SeriesType::Main, 1},
        ResumeCase{"DailyPaintPending",
                   [](UserData& u) {
                       // The daily collection has its parts but no paint, and the last played
                       // series points at it, so its paint phase comes before the next main level.
                       u.last_played_series = SeriesType::Daily;
                       Obtain(u, SeriesType::Daily, 1, false);
                   },
                   "ShowCollection", true, SeriesType::Daily, 1},
        ResumeCase{"MainPaintPending",
                   [](UserData& u) {
                       // Collection 1 is finished, and 2 has its parts but no paint. As the
                       // current collection, 2 is the one the hub must get.
                       Obtain(u, SeriesType::Main, 1, true);
                       Obtain(u, SeriesType::Main, 2, false);
                       u.main_series_progress.current_collection_id = 2;
                   },
                   "ShowCollection", true, SeriesType::Main, 2},
        ResumeCase{"DailyPaintPendingAfterEveryMainCollection",
                   [](UserData& u) {
                       // With the main series complete the launch would open the hub without data.
                       // The pending daily paint must take precedence.
                       u.HackCompleteMain();
                       u.last_played_series = SeriesType::Daily;
                       Obtain(u, SeriesType::Daily, 2, false);
                       u.daily_series_progress.current_collection_id = 2;
                   },
                   "ShowCollection", true, SeriesType::Daily, 2},
        ResumeCase{"EveryMainCollectionComplete", [](UserData& u) { u.HackCompleteMain(); }, "ShowCollection", false,
                   SeriesType::Main, 0},
        ResumeCase{"LastWonADailyLevel",
                   [](UserData& u) {
                       Obtain(u, SeriesType::Main, 1, true);
                       Obtain(u, SeriesType::Main, 2, true);
                       u.main_series_progress.current_collection_id = 3;
                       u.last_played_series = SeriesType::Daily;
                       // One daily part with no paint pending is not a reason to resume the daily
                       // series, so the level opens on Main.
                       u.GetSeries(SeriesType::Daily).GetCollection(1)->AddCollectionPart(1);
                   },
                   "Game", false, SeriesType::Main, 0}),
    [](const ::testing::TestParamInfo<ResumeCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(MainControllerTest, TheStartCachesTheWinSoundWithTheAudioManager) {
    auto parsed = Template::ParseText(R"({ "name": "Audio", "components": [ { "type": "AudioManager",
        "fields": { "m_SfxSource": "Sfx" } } ],
        "children": [ { "name": "Sfx", "components": [ { "type": "AudioSource" } ] } ] })",
                                      "Audio.json");
    ASSERT_TRUE(parsed.ok());
    Instantiate(*parsed.value(), nullptr, world());
    ASSERT_TRUE(AudioManager::instance);
    // A clip that is not cached has length 0, which makes the check after the launch meaningful.
    EXPECT_EQ(AudioManager::instance->GetLength(MainController::kPreloadedSfx), 0);
    Launch();
    EXPECT_GT(AudioManager::instance->GetLength(MainController::kPreloadedSfx), 0);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(ErrorsLogged().empty()) << ErrorsLogged().front();
}

TEST_F(MainControllerTest, LoadPaintSceneWithoutACollectionIsReportedAndLoadsNothing) {
    navigator().Load("Main");
    Frames(1);
    MainController::LoadPaintScene(navigator(), nullptr);
    // Gives a wrongly started load time to show itself before the screen list is checked.
    Frames(2);
    EXPECT_EQ(Screens(), Strings{"Main"});
    ASSERT_EQ(ErrorsLogged().size(), 1u);
}

}  // namespace
}  // namespace nf::test
