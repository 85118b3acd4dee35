// The hub's own rules: activation, the bottom group, the next button's choice of screen, the popups,
// the other buttons, gem gifts and the daily bonus paid at refocus.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "collection/HubNextStep.h"
#include "data/Const.h"
#include "data/StoredKeys.h"
#include "data/UserData.h"
#include "engine/core/LocalClock.h"
#include "engine/core/GameObject.h"
#include "services/NotificationManager.h"
#include "ui/PopupData.h"

namespace nf::test {
namespace {

using HubControllerTest = HubFixture;

std::vector<std::string> PlayedClips(nlohmann::json state) {
    std::vector<std::string> names;
    for (const auto& play : state["audio"]) names.push_back(play["name"]);
    return names;
}

TEST_F(HubControllerTest, AWonPartShowsTheProgressAndTheBottomGroupTwoSecondsLater) {
    ServeToy(SeriesType::Main, 1, 3);
    User::data().GetSeries(SeriesType::Main).GetCollection(1)->AddCollectionPart(1);
    ShowCollectionController& h = OpenHub(SeriesType::Main, 1, true);
    nlohmann::json section = driver->State()["collection"];
    EXPECT_EQ(section["name"], "Rocket");
    EXPECT_EQ(section["progressText"], "Part 1/3");
    EXPECT_EQ(section["newPartId"], 0);
    EXPECT_FALSE(h.bottomGroupShown());
    // 1.9 s and then 0.2 s more put the checks at about 1.9 s and 2.1 s, on either side of the
    // two-second delay.
    Seconds(1.9f);
    EXPECT_FALSE(h.bottomGroupShown());
    Seconds(0.2f);
    EXPECT_TRUE(h.bottomGroupShown());
    // Three more seconds give a paint phase time to begin, so the check below does not pass merely
    // by being early.
    Seconds(3);
    EXPECT_FALSE(h.isPaint) << "a collection with parts missing has no paint phase";
}

TEST_F(HubControllerTest, WithoutAFlyInThePaintedToyShowsItsFinishedViewAndTheGroupAtOnce) {
    ServeToy(SeriesType::Main, 1, 3);
    ObtainAll(SeriesType::Main, 1, true);
    ShowCollectionController& h = OpenHubReady(SeriesType::Main, 1);
    EXPECT_TRUE(h.bottomGroupShown());
    const nlohmann::json section = driver->State()["collection"];
    EXPECT_EQ(section["progressText"], "Completed");
    EXPECT_EQ(section["canAnim"], true);
}

TEST_F(HubControllerTest, AnUnknownDataObjectShowsThePlayingCollection) {
    ServeToy(SeriesType::Main, 2, 3);
    // The fallback: a string is not the hub's scene data, so the collection has to come from here.
    // Only toy 2 is served, to match.
    SessionManager::PlayingCollection = 2;
    navigator().Load(ShowCollectionController::SHOWCOlLECTION_SCENE_NAME, std::string("not scene data"));
    Settle();
    // hub() dereferences this instance unchecked, so a hub that failed to open must end the test
    // here.
    ASSERT_NE(ShowCollectionController::instance.Get(), nullptr);
    EXPECT_EQ(hub().sceneData().collectionProgress->collection_id, 2);
    EXPECT_FALSE(hub().sceneData().isShowFlyAnim);
    EXPECT_TRUE(hub().bottomGroupShown());
}

// One row of the next-button table. The label becomes part of the test's name, so it has to be
// unique and hold only characters gtest accepts there, with no spaces.
struct NextCase {
    const char* label;
    int collection;
    bool painted;
    bool threeKeys;
    const char* firstScreen;   // after the first tap on next
    const char* secondScreen;  // after closing it (a popup) and tapping again; null: not tried
};

class HubNextButtonTest : public HubFixture, public ::testing::WithParamInterface<NextCase> {};

// Taps next once and compares the top of the screen stack. Rows with a second screen expect the
// rating popup first, close it and tap again from the same hub.
TEST_P(HubNextButtonTest, PicksTheScreenAfterTheHub) {
    const NextCase& c = GetParam();
    ServeToy(SeriesType::Main, c.collection, 3);
    if (c.painted)
        ObtainAll(SeriesType::Main, c.collection, true);
    else
        User::data().GetSeries(SeriesType::Main).GetCollection(c.collection)->AddCollectionPart(1);
    if (c.threeKeys) User::data().Add3Keys();
    OpenHubReady(SeriesType::Main, c.collection);
    Tap("Next");
    Settle();
    ASSERT_EQ(Screens().back(), c.firstScreen) << ::testing::PrintToString(Screens());
    if (!c.secondScreen) return;
    // The flag is already stored while the popup is open, whatever the answer will be. That is why
    // the second tap moves on instead of asking again.
    EXPECT_EQ(prefs().GetInt(StoredKeys::RatingPopupShown.name), 1);
    ASSERT_NE(TopRecorder(), nullptr);
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the
    // assertion can report it.
    const auto* popup = std::any_cast<PopupData>(&TopRecorder()->received);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text, HubNextStep::kRatingText);
    EXPECT_EQ(popup->type, PopupType::YES_NO);
    navigator().Close();
    Settle();
    Tap("Next");
    Settle();
    EXPECT_EQ(Screens().back(), c.secondScreen) << ::testing::PrintToString(Screens());
}

// Rows 1 and 2 differ only in the collection: finishing number 1 leads to the gift at once,
// finishing number 2 asks for a rating and reaches the gift on the second tap. Row 3 is row 1 plus
// three keys, which shows that the keys come before the completion.
INSTANTIATE_TEST_SUITE_P(
    Cases, HubNextButtonTest,
    ::testing::Values(NextCase{"FirstCollectionCompleteGoesStraightToTheGift", 1, true, false, "MysteriousGift", nullptr},
                      NextCase{"SecondCollectionCompleteAsksForARatingOnce", 2, true, false, "Popup", "MysteriousGift"},
                      NextCase{"ThreeKeysOpenTheChestRoomEvenAfterACompletion", 1, true, true, "OpenChest", nullptr},
                      NextCase{"AnUnfinishedCollectionPlaysTheNextLevel", 2, false, false, "Game", nullptr}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(HubControllerTest, TheRatingPopupsYesAsksTheStoreForAReviewOfTheConfiguredPage) {
    ServeToy(SeriesType::Main, 2, 3);
    ObtainAll(SeriesType::Main, 2, true);
    OpenHubReady(SeriesType::Main, 2);
    Tap("Next");
    Settle();
    ASSERT_NE(TopRecorder(), nullptr);
    const auto* popup = std::any_cast<PopupData>(&TopRecorder()->received);
    ASSERT_TRUE(popup && popup->onOk);
    EXPECT_FALSE(popup->onCancel);
    popup->onOk();
    EXPECT_EQ(reviews->TakeRequests(), std::vector<std::string>{Const::Settings().store_page_address});
}

TEST_F(HubControllerTest, TheRateButtonAsksForAReview) {
    ServeToy(SeriesType::Main, 1, 3);
    OpenHubReady(SeriesType::Main, 1);
    Tap("Rate");
    // Compares the whole list, so a single tap must make exactly one request, and no popup comes
    // in between.
    EXPECT_EQ(reviews->TakeRequests(), std::vector<std::string>{Const::Settings().store_page_address});
}

// One row of the end-of-content table. The progress is a function because gtest builds the rows
// before a test has its user data; the test body applies it.
struct ComingSoonCase {
    const char* label;
    std::function<void(UserData&)> progress;
    SeriesType series;
    int collection;
    bool comingSoon;
};

class HubComingSoonTest : public HubFixture, public ::testing::WithParamInterface<ComingSoonCase> {};

TEST_P(HubComingSoonTest, TheEndOfTheContentKeepsThePlayerOnTheHub) {
    const ComingSoonCase& c = GetParam();
    ServeToy(c.series, c.collection, 3);
    ServeToy(SeriesType::Main, 38, 3);
    c.progress(User::data());
    // The rating popup would arrive under the same screen name, "Popup". Marking it as already
    // shown leaves the coming-soon popup as the one to expect.
    prefs().SetInt(StoredKeys::RatingPopupShown.name, 1);
    // Starts out true, so that a row out of content proves the hub turned it off and the other row
    // proves the hub left it alone.
    NotificationManager::autoNotify = true;
    ShowCollectionController& h = OpenHubReady(c.series, c.collection);
    EXPECT_EQ(h.isPopUpNextLevelComingSoon, c.comingSoon);
    EXPECT_EQ(NotificationManager::autoNotify, !c.comingSoon) << "no return reminders once out of content";
    // Taps twice because this popup, unlike the rating one, must come back each time. A row that
    // is not out of content has left the hub after the first tap and stops there.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("Next");
        Settle();
        if (!c.comingSoon) break;
        ASSERT_EQ(Screens().back(), "Popup");
        EXPECT_EQ(std::any_cast<PopupData>(&TopRecorder()->received)->text, HubNextStep::kComingSoonText);
        navigator().Close();
        Settle();
    }
    if (c.comingSoon)
        EXPECT_EQ(Screens().back(), "ShowCollection");
    else
        EXPECT_NE(Screens().back(), "ShowCollection");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HubComingSoonTest,
    ::testing::Values(
        ComingSoonCase{"EveryMainCollectionComplete", [](UserData& u) { u.HackCompleteMain(); }, SeriesType::Main, 38, true},
        ComingSoonCase{"DailyNotYetOpenAfterTheMainSeries",
                       [](UserData& u) {
                           u.HackCompleteMain();
                           u.available_daily_collection = 1;
                           // A date this far ahead keeps the next daily collection closed during
                           // the test, so with the main series complete nothing is left to play.
                           u.nextDailyOpenTime = MakeLocalTime(2100, 1, 1, 0, 0, 0);
                       },
                       SeriesType::Daily, 2, true},
        ComingSoonCase{"DailyWhileTheMainSeriesIsUnfinished",
                       [](UserData& u) {
                           // The same daily state as the row above, but without completing the
                           // main series: there are still main levels to go on to, so nothing is
                           // "coming soon".
                           u.available_daily_collection = 1;
                           u.nextDailyOpenTime = MakeLocalTime(2100, 1, 1, 0, 0, 0);
                       },
                       SeriesType::Daily, 2, false}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(HubControllerTest, TheComingSoonHubShowsTheLastMainCollection) {
    ServeToy(SeriesType::Main, 38, 3);
    User::data().HackCompleteMain();
    // Loads the hub with no data object at all, so it has to choose the collection itself.
    navigator().Load(ShowCollectionController::SHOWCOlLECTION_SCENE_NAME);
    Settle();
    ASSERT_NE(ShowCollectionController::instance.Get(), nullptr);
    EXPECT_TRUE(hub().isPopUpNextLevelComingSoon);
    EXPECT_EQ(hub().sceneData().collectionProgress->collection_id, 38);
}

TEST_F(HubControllerTest, GiftsPayWholeFlightsOfTenAndAlwaysSave) {
    ServeToy(SeriesType::Main, 1, 3);
    OpenHubReady(SeriesType::Main, 1);
    // Called only to use up the sounds reported so far; the comparison below expects the gift's
    // clip alone.
    driver->State();
    const int before = User::data().gems;
    // 9 gems do not fill one flight of ten: the sound plays but nothing is paid. Of the 155
    // further down, 15 flights bring 150 and the remaining 5 are dropped.
    hub().GetGift(9);
    EXPECT_EQ(PlayedClips(driver->State()), std::vector<std::string>{"get_prize"});
    Seconds(3);
    EXPECT_EQ(User::data().gems, before);
    EXPECT_FALSE(prefs().GetString("USER_DATA").empty()) << "GetGift saves even when it pays nothing";

    hub().GetGift(155);
    Seconds(3);
    EXPECT_EQ(User::data().gems, before + 150);
}

TEST_F(HubControllerTest, TheDailyBonusIsPaidWhenADailyHubRegainsFocus) {
    ServeToy(SeriesType::Main, 1, 3);
    ServeToy(SeriesType::Daily, 1, 3);
    User::data().available_daily_collection = 1;
    const int before = User::data().gems;

    OpenHubReady(SeriesType::Main, 1);
    // Stored after the hub has opened, so the popup opened and closed below is what gives the hub
    // its chance to pay. The main hub must leave all 300 for the daily hub later in the test.
    prefs().SetInt(StoredKeys::DailyBonus.name, 300);
    navigator().Add("Popup");
    Settle();
    navigator().Close();
    Settle();
    Seconds(3);
    EXPECT_EQ(User::data().gems, before) << "a main-series hub leaves the bonus stored";
    EXPECT_EQ(prefs().GetInt(StoredKeys::DailyBonus.name), 300);

    OpenHubReady(SeriesType::Daily, 1);
    navigator().Add("Popup");
    Settle();
    navigator().Close();
    Settle();
    Seconds(3);
    // Measured from the amount at the start of the test, so it also shows that the bonus was paid
    // once over both hubs.
    EXPECT_EQ(User::data().gems, before + 300);
    EXPECT_EQ(prefs().GetInt(StoredKeys::DailyBonus.name), 0);
}

TEST_F(HubControllerTest, TheOtherButtonsOpenTheirScreens) {
    ServeToy(SeriesType::Main, 1, 3);
    OpenHubReady(SeriesType::Main, 1);
    Tap("Settings");
    Settle();
    // Settings lies on top of the hub, so both are listed; the screens below replace the hub,
    // which is why it is opened again before each further button. The outer parentheses keep the
    // macro from splitting the list at its comma.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ShowCollection", "Settings"}));
    navigator().Close();
    Settle();

    Tap("DailyCollections");
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"Collection"});
    EXPECT_EQ(SessionManager::ViewingSeries, SeriesType::Daily);
    const auto* series = std::any_cast<SeriesType>(&TopRecorder()->received);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(*series, SeriesType::Daily);

    OpenHubReady(SeriesType::Main, 1);
    Tap("Collections");
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"Collection"});
    EXPECT_EQ(SessionManager::ViewingSeries, SeriesType::Main);
    // The main series is opened without a data object, while the daily button passes its series
    // along; ViewingSeries is set either way.
    EXPECT_FALSE(TopRecorder()->received.has_value());

    OpenHubReady(SeriesType::Main, 1);
    // Set once the hub is open, so that clearing it can be put down to the tap.
    User::data().hasNewSpecialCharacter = true;
    Tap("Characters");
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"CharacterSelect"});
    EXPECT_FALSE(User::data().hasNewSpecialCharacter);
}

TEST_F(HubControllerTest, BadgesFollowTheCharacterAndTheDailyUnlock) {
    ServeToy(SeriesType::Main, 1, 3);
    // Plenty of gems turns the character badge on; the second half sets them to 0 and expects it
    // off.
    User::data().gems = 100000;
    OpenHubReady(SeriesType::Main, 1);
    nlohmann::json badges = driver->State()["collection"]["badges"];
    EXPECT_EQ(badges["character"], true);
    EXPECT_EQ(badges["daily"], true) << "a new player's first hub visit opens daily collection 1";
    EXPECT_EQ(User::data().available_daily_collection, 1);

    User::data().gems = 0;
    User::data().GetSeries(SeriesType::Daily).GetCollection(1)->AddCollectionPart(1);
    ObtainAll(SeriesType::Daily, 1, true);
    // Opens the hub afresh so that the badges are read after the changes to gems and daily
    // progress.
    OpenHubReady(SeriesType::Main, 1);
    badges = driver->State()["collection"]["badges"];
    EXPECT_EQ(badges["character"], false);
    EXPECT_EQ(badges["daily"], false) << "nothing opens the same day and the open one is finished";
}

}  // namespace
}  // namespace nf::test
