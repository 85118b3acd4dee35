/*
 * Runs the collection browser and detail scenes in the headless shell and checks what they show,
 * store and hand to the next screen. A test first puts progress into User::data() or the session
 * fields, then opens the browser, so that the cards are built from that state. It then taps,
 * scrolls or goes back and reads the result from a JSON snapshot, the live controller, the
 * recording screen on top, SessionManager or the preferences. Navigation is followed by Settle()
 * before the screen list is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection/Collection.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/SessionManager.h"
#include "data/StoredKeys.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/CollectionController.h"
#include "screens/CollectionThumbnailDisplay.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {
namespace {

using json = nlohmann::json;
using Strings = std::vector<std::string>;

// `parts` first parts of the collection obtained, painted when asked.
std::shared_ptr<CollectionProgress> Obtain(SeriesType series, int id, int parts, bool painted) {
    // The pointer is the entry held in the user's own data, so changes made here are what the
    // browser will show, and a test can later compare addresses with what a screen was given.
    // Parts are added in table order from index 0: parts = 2 adds parts_id[0] and parts_id[1]. The
    // loop has no bound of its own, so parts must not exceed PartCount for that collection.
    std::shared_ptr<CollectionProgress> prog = User::data().GetSeries(series).GetCollection(id);
    for (int i = 0; i < parts; ++i) prog->AddCollectionPart(prog->Data()->parts_id[static_cast<std::size_t>(i)]);
    // Paint is separate from parts: a collection can hold its full set and still be unpainted,
    // which is the state the paint phase test needs.
    if (painted) prog->SetPaintComplete();
    return prog;
}
int PartCount(SeriesType series, int id) {
    // Read from the collection table so that expectations follow the content. GetData takes the id
    // first and the series second, the reverse of this helper.
    return static_cast<int>(Collections::GetData(id, series)->parts_id.size());
}

// The real browser and detail scenes; the level and the hub are recorders, so what the browser hands
// them can be read.
class CollectionBrowserTest : public ShellFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, then both recorders are put in place before a test
        // navigates, so a tapped card lands on a recorder and not on the real level or hub.
        ShellFixture::SetUp();
        PutRecordingScene("Game");
        PutRecordingScene("ShowCollection");
    }
    // Opens the browser as the hub's buttons do.
    void OpenBrowser(SeriesType series) {
        // A Main load carries no data, so this session field is what tells the browser its series;
        // a Daily load names the series in its data as well. It has to be set before Settle()
        // brings the screen up.
        SessionManager::ViewingSeries = series;
        if (series == SeriesType::Daily)
            navigator().Load(CollectionController::COLLECTION_SCENE_NAME, SeriesType::Daily);
        else
            navigator().Load(CollectionController::COLLECTION_SCENE_NAME);
        Settle();
        Frames(2);
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_EQ(Screens(), Strings{"Collection"});
    }
    // Each call asks the driver for a new snapshot. A json kept in a variable does not follow
    // later taps or scrolling and has to be read again.
    json Browser() { return Drive({{"op", "state"}})["browser"]; }
    // Positions count from 1 like the button names, while the array counts from 0: Card(3) reads
    // cards[2].
    json Card(int position) { return Browser()["cards"][static_cast<std::size_t>(position - 1)]; }
    bool TryTap(const std::string& name) {
        // Talks to the driver directly and returns its answer, for taps that are expected to be
        // refused. A reply without "ok" counts as a refusal.
        return json::parse(driver->Handle(json{{"op", "tap"}, {"name", name}}.dump())).value("ok", false);
    }
    // Looked up again on each call, so a test that leaves the browser and reopens it does not hold
    // on to the controller of the earlier visit.
    CollectionController* browser() { return world().FindObjectOfType<CollectionController>(); }
    // One finger drag up the screen by `pixels` in steps, a frame each, as a player scrolls down.
    void DragUp(float pixels) {
        // The y coordinate grows upwards here, so adding pixels to y0 moves the finger up and
        // brings lower cards into view.
        const float x = 540, y0 = 500;
        Drive({{"op", "finger"}, {"phase", "down"}, {"x", x}, {"y", y0}});
        Frames(1);
        // Ten equal moves: DragUp(1200) goes through y = 620, 740 and so on to 1700. The frame
        // after each move lets the scroll view see it as a gradual drag; DragUp(0) gives ten moves
        // on the same spot.
        for (int step = 1; step <= 10; ++step) {
            Drive({{"op", "finger"}, {"phase", "move"}, {"x", x}, {"y", y0 + pixels * static_cast<float>(step) / 10}});
            Frames(1);
        }
        // The finger lifts where the last move left it, so the release adds no travel of its own.
        Drive({{"op", "finger"}, {"phase", "up"}, {"x", x}, {"y", y0 + pixels}});
        Seconds(1.5f);  // the glide settles
    }
    std::shared_ptr<CollectionProgress> GameData() {
        // The pointer form of any_cast gives null for another stored type instead of throwing, so
        // a screen opened with different data yields nullptr and the caller's comparison fails
        // plainly.
        const auto* given = std::any_cast<std::shared_ptr<CollectionProgress>>(&TopRecorder()->received);
        return given ? *given : nullptr;
    }
};

TEST_F(CollectionBrowserTest, AtTheVeryStartEveryMainCardIsLockedWithNoPartObtained) {
    // No progress is added beforehand, so this is the state of a new player.
    OpenBrowser(SeriesType::Main);
    const json state = Browser();
    EXPECT_EQ(state["series"], "Main");
    EXPECT_EQ(state["titleId"], CollectionController::kMainTitle);
    EXPECT_EQ(state["completed"], "0/38 COMPLETED");
    ASSERT_EQ(state["cards"].size(), 38u);
    // Table order and card order agree: position 1 is cards[0], has collection id 1 and the button
    // "Card1". The part total comes from the table because it can differ between collections.
    for (int position = 1; position <= 38; ++position) {
        const json& card = state["cards"][static_cast<std::size_t>(position - 1)];
        SCOPED_TRACE(card.dump());
        EXPECT_EQ(card["collectionId"], position);
        EXPECT_EQ(card["button"], "Card" + std::to_string(position));
        EXPECT_TRUE(card["locked"]);
        EXPECT_EQ(card["progressText"], "Part 0/" + std::to_string(PartCount(SeriesType::Main, position)));
    }
    EXPECT_FALSE(TryTap("Card1")) << "collection 1 has no part yet";
    EXPECT_EQ(Screens(), Strings{"Collection"});
}

TEST_F(CollectionBrowserTest, AnOpenMainCardPlaysTheNextPartOfItsCollection) {
    Obtain(SeriesType::Main, 1, 1, false);
    // Kept so that the address can be compared at the end: an equal copy of the progress would not
    // pass.
    const std::shared_ptr<CollectionProgress> second = Obtain(SeriesType::Main, 2, 2, false);
    // Starts on the other series on purpose; the later check for Main then proves that the tap
    // wrote the field.
    SessionManager::PlayingSeries = SeriesType::Daily;
    OpenBrowser(SeriesType::Main);
    // One part is enough to open a Main card, while card 3, with none, stays locked.
    EXPECT_FALSE(Card(1)["locked"]);
    EXPECT_EQ(Card(1)["name"], "Rocket");
    EXPECT_EQ(Card(2)["progressText"], "Part 2/3");
    EXPECT_TRUE(Card(3)["locked"]);

    Tap("Card2");
    Settle();
    ASSERT_EQ(Screens(), Strings{"Game"});
    EXPECT_EQ(GameData(), second) << "the level gets the collection's own progress entry";
    EXPECT_EQ(SessionManager::PlayingSeries, SeriesType::Main);
    EXPECT_EQ(SessionManager::PlayingCollection, 2);
}

TEST_F(CollectionBrowserTest, TheDailyBrowserOpensTheAvailableDaysAndLabelsTheOthers) {
    // With 2 days available, positions 1 and 2 are open and 3 to 6 are locked. Obtained parts play
    // no role, as none are added here.
    User::data().available_daily_collection = 2;
    OpenBrowser(SeriesType::Daily);
    const json state = Browser();
    EXPECT_EQ(state["series"], "Daily");
    EXPECT_EQ(state["titleId"], CollectionController::kDailyTitle);
    ASSERT_EQ(state["cards"].size(), 6u);
    for (int position = 1; position <= 6; ++position) {
        const json& card = state["cards"][static_cast<std::size_t>(position - 1)];
        SCOPED_TRACE(card.dump());
        EXPECT_EQ(card["locked"], position > 2);
        if (position > 2)
            EXPECT_EQ(card["name"], "DAY " + std::to_string(position));
        else
            EXPECT_EQ(card["name"], Collections::GetData(position, SeriesType::Daily)->name);
    }
    // The refused tap leaves the browser standing, which is why Card2 can be tapped straight after
    // it.
    EXPECT_FALSE(TryTap("Card3"));
    Tap("Card2");
    Settle();
    ASSERT_EQ(Screens(), Strings{"Game"}) << "a daily collection is open even with no part obtained";
    EXPECT_EQ(SessionManager::PlayingSeries, SeriesType::Daily);
    EXPECT_EQ(SessionManager::PlayingCollection, 2);
}

// A collection with every part but no paint opens the hub's paint phase, in either series.
class CollectionBrowserPaintTest : public CollectionBrowserTest, public ::testing::WithParamInterface<SeriesType> {};

TEST_P(CollectionBrowserPaintTest, ACardWithEveryPartButNoPaintOpensThePaintPhase) {
    const SeriesType series = GetParam();
    // Matters for the Daily run: card 3 opens only when at least 3 days are available. The Main
    // card opens through its obtained parts.
    User::data().available_daily_collection = 3;
    const std::shared_ptr<CollectionProgress> third = Obtain(series, 3, PartCount(series, 3), false);
    OpenBrowser(series);
    Tap("Card3");
    Settle();
    ASSERT_EQ(Screens(), Strings{"ShowCollection"});
    const auto* data = std::any_cast<ShowCollectionSceneData>(&TopRecorder()->received);
    // The cast gives null if the hub received another type, so this has to hold before data is
    // dereferenced.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->isShowFlyAnim) << "the hub starts its paint phase";
    EXPECT_EQ(data->collectionProgress, third);
    EXPECT_EQ(SessionManager::PlayingSeries, series);
    EXPECT_EQ(SessionManager::PlayingCollection, 3);
}

// The generator names the two runs after their series. The test library accepts only letters,
// digits and underscores here, and the names must differ.
INSTANTIATE_TEST_SUITE_P(BothSeries, CollectionBrowserPaintTest, ::testing::Values(SeriesType::Main, SeriesType::Daily),
                         [](const auto& param) { return std::string(SeriesTypeName(param.param)); });

TEST_F(CollectionBrowserTest, ACompletedCardOpensTheDetailWhoseBackReturnsToTheSameSeries) {
    User::data().available_daily_collection = 1;
    Obtain(SeriesType::Daily, 1, PartCount(SeriesType::Daily, 1), true);
    // Saved before the tap, because the check is that opening the detail leaves the value as it
    // was, whatever it was.
    const int playing = SessionManager::PlayingCollection;
    OpenBrowser(SeriesType::Daily);
    EXPECT_EQ(Card(1)["progressText"], "Completed");
    Tap("Card1");
    Settle();
    ASSERT_EQ(Screens(), Strings{"CollectionDetail"});
    EXPECT_EQ(SessionManager::PlayingCollection, playing) << "viewing a finished toy plays nothing";

    Seconds(0.5f);
    json detail = Browser();
    EXPECT_EQ(detail["screen"], "CollectionDetail");
    EXPECT_EQ(detail["collectionId"], 1);
    EXPECT_EQ(detail["series"], "Daily");
    EXPECT_EQ(detail["name"], Collections::GetData(1, SeriesType::Daily)->name);
    EXPECT_EQ(detail["progressText"], "Completed");
    EXPECT_TRUE(detail["isAnimating"]) << "the finale plays at once";
    // Long enough for the finale to run out. The snapshot has to be read again afterwards, since
    // the one taken above still says that it is animating.
    Seconds(12);
    detail = Browser();
    ASSERT_FALSE(detail["isAnimating"]) << "the finale has ended";
    EXPECT_TRUE(detail["canReplay"]);
    Tap("TapReplay");
    Seconds(0.5f);
    EXPECT_TRUE(Browser()["isAnimating"]) << "a tap on the toy replays it";

    // The test does not set the series again, so the browser must come back to Daily by itself.
    // The second Back then leaves for the hub.
    Back();
    Settle();
    ASSERT_EQ(Screens(), Strings{"Collection"});
    EXPECT_EQ(Browser()["series"], "Daily");

    Back();
    Settle();
    ASSERT_EQ(Screens(), Strings{"ShowCollection"});
    const auto* data = std::any_cast<ShowCollectionSceneData>(&TopRecorder()->received);
    ASSERT_TRUE(data) << "the hub gets the empty form of its data";
    EXPECT_FALSE(data->isShowFlyAnim);
}

TEST_F(CollectionBrowserTest, EachSeriesKeepsItsOwnScrollPosition) {
    OpenBrowser(SeriesType::Daily);
    // Scroll positions run from 1 at the top to 0 at the bottom.
    EXPECT_EQ(Browser()["scroll"], 1) << "a first visit starts at the top";
    browser()->scrollRect->SetVerticalNormalizedPosition(0);
    Back();
    Settle();
    // The fallback of 1 differs from the expected 0, so a key that was not written fails the
    // check.
    EXPECT_EQ(prefs().GetFloat(StoredKeys::DailyBrowserScroll.name, 1), 0.0f) << "stored when the screen goes";

    OpenBrowser(SeriesType::Main);
    EXPECT_EQ(Browser()["scroll"], 1) << "the main browser has its own position";
    browser()->scrollRect->SetVerticalNormalizedPosition(0.25f);
    Tap("BackButton");
    Settle();
    EXPECT_NEAR(prefs().GetFloat(StoredKeys::MainBrowserScroll.name, 1), 0.25f, 1e-4f);

    OpenBrowser(SeriesType::Daily);
    EXPECT_EQ(Browser()["scroll"], 0) << "the daily browser reopens at the bottom";
    // Opened straight over the Daily browser without going back, so each series must restore its
    // own value even when one browser replaces the other.
    OpenBrowser(SeriesType::Main);
    EXPECT_NEAR(Browser()["scroll"].get<float>(), 0.25f, 1e-3f);
}

TEST_F(CollectionBrowserTest, LeavingByATappedCardStoresTheScrollPositionToo) {
    Obtain(SeriesType::Main, 1, 1, false);
    OpenBrowser(SeriesType::Main);
    browser()->scrollRect->SetVerticalNormalizedPosition(0.5f);
    DragUp(0);  // a touch that does not move leaves the position
    ASSERT_NEAR(browser()->scrollRect->verticalNormalizedPosition(), 0.5f, 1e-3f);
    // Back to the top, so that Card1 is in view for the tap and the stored value must be 1, not
    // the 0.5 from before.
    browser()->scrollRect->SetVerticalNormalizedPosition(1);
    Tap("Card1");
    Settle();
    ASSERT_EQ(Screens(), Strings{"Game"});
    // The fallback is 0.5, so a missing key cannot pass for the stored 1.
    EXPECT_EQ(prefs().GetFloat(StoredKeys::MainBrowserScroll.name, 0.5f), 1.0f);
}

TEST_F(CollectionBrowserTest, WithNoDataAndNoViewingSeriesTheMainTableShowsAndNoPositionIsKept) {
    navigator().Load("Collection");
    // Cleared after the load is requested but before Settle(), so the browser comes up with
    // neither data nor a series in the session.
    SessionManager::ViewingSeries = SeriesType::Unset;
    Settle();
    Frames(2);
    const json state = Browser();
    EXPECT_EQ(state["series"], "Unset");
    EXPECT_EQ(state["cards"].size(), 38u) << "the main table";
    EXPECT_EQ(state["title"], "COLLECTION") << "the authored title";
    // Moves away from the top so that there is a changed position to store; leaving must still
    // write neither key.
    browser()->scrollRect->SetVerticalNormalizedPosition(0.3f);
    Back();
    Settle();
    EXPECT_FALSE(prefs().HasKey(StoredKeys::MainBrowserScroll.name));
    EXPECT_FALSE(prefs().HasKey(StoredKeys::DailyBrowserScroll.name));
}

TEST_F(CollectionBrowserTest, ACardOutOfViewCanBeTappedOnlyAfterScrollingToIt) {
    // One part opens every Main card, so being out of view is the one reason left for a refused
    // tap.
    for (int id = 1; id <= 38; ++id) Obtain(SeriesType::Main, id, 1, false);
    OpenBrowser(SeriesType::Main);
    EXPECT_FALSE(Card(38)["inView"]);
    EXPECT_FALSE(TryTap("Card38")) << "below the scroll view's bottom";
    // Stops as soon as the card is in view and gives up after 12 drags, so a list that does not
    // scroll fails at the next check instead of looping for ever.
    for (int drag = 0; drag < 12 && !Card(38)["inView"].get<bool>(); ++drag) DragUp(1200);
    ASSERT_TRUE(Card(38)["inView"]);
    EXPECT_LT(Browser()["scroll"].get<float>(), 0.05f);
    EXPECT_FALSE(Card(1)["inView"]);
    Tap("Card38");
    Settle();
    ASSERT_EQ(Screens(), Strings{"Game"});
    EXPECT_EQ(SessionManager::PlayingCollection, 38);
}

// The wheel over the cards scrolls them; its turn is in notches, held inside the content's ends.
TEST_F(CollectionBrowserTest, TheMouseWheelScrollsTheCards) {
    OpenBrowser(SeriesType::Main);
    const Vector2 overCards(540, 900);
    // A negative turn scrolls down and lowers the position from 1. The 100 notches back up go far
    // beyond the 3 down, so an exact 1 shows the clamp.
    host->input().InjectWheel(overCards, {0, -3});
    Frames(1);
    const float down = Browser()["scroll"].get<float>();
    EXPECT_LT(down, 1.0f);
    host->input().InjectWheel(overCards, {0, 100});
    Frames(1);
    EXPECT_EQ(Browser()["scroll"], 1) << "held at the top";
}

// Open cards draw their toy into a picture of their own, built as far as the player has it.
TEST_F(CollectionBrowserTest, OpenCardsStageTheirToyAndLockedCardsStageNothing) {
    // Three states side by side: card 1 partly built, card 2 complete and painted, card 3
    // untouched and so locked. They are cards[0], cards[1] and cards[2] below.
    Obtain(SeriesType::Main, 1, 2, false);
    Obtain(SeriesType::Main, 2, PartCount(SeriesType::Main, 2), true);
    OpenBrowser(SeriesType::Main);
    const auto& cards = browser()->cards();
    ASSERT_EQ(cards.size(), 38u);
    const CollectionThumbnailDisplay& building = *cards[0];
    const CollectionThumbnailDisplay& done = *cards[1];
    const CollectionThumbnailDisplay& locked = *cards[2];
    ASSERT_TRUE(building.showCollectionModel->collectionObj);
    const Collection& toy = *building.showCollectionModel->collectionObj;
    // Children count from 0, so child 1 is part 2 and child 2 is part 3. For the missing part the
    // child of TransparentParts is the active one.
    EXPECT_TRUE(toy.SidaParts->transform().GetChild(1)->gameObject().activeSelf()) << "part 2 obtained";
    EXPECT_FALSE(toy.SidaParts->transform().GetChild(2)->gameObject().activeSelf()) << "part 3 missing";
    EXPECT_TRUE(toy.TransparentParts->transform().GetChild(2)->gameObject().activeSelf());
    ASSERT_TRUE(done.showCollectionModel->collectionObj);
    EXPECT_TRUE(done.showCollectionModel->collectionObj->SolidParts->activeSelf()) << "the finished toy";
    EXPECT_FALSE(done.showCollectionModel->collectionObj->isAnimating) << "a card plays no finale";
    EXPECT_FALSE(locked.studio->activeSelf());
    EXPECT_FALSE(locked.showCollectionModel->collectionObj);

    // Each studio stands apart and its camera draws into its own picture, which the card shows.
    const Camera& camera = *building.thumbnailCamera;
    ASSERT_TRUE(camera.targetTexture);
    EXPECT_NE(camera.targetTexture, done.thumbnailCamera->targetTexture);
    // In viewport terms the picture spans 0 to 1 on both axes and z is the distance in front of
    // the camera, so a toy behind it would have a negative z.
    const Vector3 view = camera.WorldToViewportPoint(toy.transform().position());
    EXPECT_GT(view.z, 0);
    EXPECT_NEAR(view.x, 0.5f, 0.25f) << "the toy's foot is in the middle";
    EXPECT_GT(view.y, 0.0f);
    EXPECT_LT(view.y, 0.5f);
    const Vector3 other = camera.WorldToViewportPoint(done.showCollectionModel->collectionObj->transform().position());
    // Any one of these is enough: left of the picture, right of it, or beyond the far plane.
    EXPECT_TRUE(other.x < 0 || other.x > 1 || other.z > camera.farClipPlane) << "the neighbour's toy is out of view";

    // The picture has about a texel for each screen pixel the card shows it on, whatever was authored.
    EXPECT_EQ(building.thumbnail->texture, camera.targetTexture);
    const Rect onScreen = building.thumbnail->rectTransform()->screenRect();
    ASSERT_GT(onScreen.width, 1);
    // The picture is square, with the longer side of the card's image as its size: an image shown
    // at 300 by 200 pixels needs a picture of 300 by 300.
    EXPECT_NEAR(camera.targetTexture->width(), std::max(onScreen.width, onScreen.height), 1.0f);
    EXPECT_EQ(camera.targetTexture->width(), camera.targetTexture->height());

    // Once a renderer has drawn the picture, the studio is switched off.
    EXPECT_TRUE(building.waitingForPicture());
    // Marks the picture as a renderer would. The card notices on the next frame, hence the single
    // frame before the checks.
    camera.targetTexture->MarkDrawn();
    Frames(1);
    EXPECT_FALSE(building.studio->activeSelf());
    EXPECT_FALSE(building.waitingForPicture());
    EXPECT_TRUE(done.waitingForPicture()) << "its picture is not drawn yet";
}

// Only cards on or near the screen stage their toys; a card scrolled into view stages its own, and a
// drawn card keeps its picture while its toy goes.
TEST_F(CollectionBrowserTest, CardsStageTheirToysAsTheyComeIntoViewAndLetThemGoOnceDrawn) {
    // All cards are open, so whether a toy is staged depends here on the view and not on progress.
    for (int id = 1; id <= 38; ++id) Obtain(SeriesType::Main, id, 1, false);
    OpenBrowser(SeriesType::Main);
    const auto& cards = browser()->cards();
    ASSERT_EQ(cards.size(), 38u);
    const CollectionThumbnailDisplay& first = *cards.front();
    const CollectionThumbnailDisplay& last = *cards.back();
    EXPECT_TRUE(first.waitingForPicture());
    EXPECT_FALSE(last.waitingForPicture());
    EXPECT_FALSE(last.studio->activeSelf());
    EXPECT_FALSE(last.showCollectionModel->collectionObj) << "far below the view";
    EXPECT_FALSE(last.locked()) << "open all the same";

    // Jumps to the bottom, then gives the browser two frames to notice the last card and stage its
    // toy.
    browser()->scrollRect->SetVerticalNormalizedPosition(0);
    Frames(2);
    ASSERT_TRUE(last.waitingForPicture());
    ASSERT_TRUE(last.showCollectionModel->collectionObj);
    // Holding a reference keeps the picture alive and lets the last checks tell this very picture
    // from a new one.
    const std::shared_ptr<Texture> picture = last.thumbnail->texture;
    ASSERT_TRUE(picture);
    // The cast is unchecked and relies on an open card showing a RenderTexture.
    std::static_pointer_cast<RenderTexture>(picture)->MarkDrawn();
    Frames(2);
    EXPECT_FALSE(last.showCollectionModel->collectionObj) << "the drawn toy is gone";
    EXPECT_FALSE(last.studio->activeSelf());
    EXPECT_EQ(last.thumbnail->texture, picture) << "the picture stays";
    EXPECT_FALSE(last.waitingForPicture());
}

}  // namespace
}  // namespace nf::test
