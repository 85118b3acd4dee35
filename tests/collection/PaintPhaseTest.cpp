// The hub's paint phase: the lead-in after the last part, the area-weighted progress and its completion,
// the payment and the stored paint, the finale's end, and painting by finger drags through PaintObject.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "collection/PaintCanScript.h"
#include "collection/ShowCollectionModel.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"


namespace nf::test {
namespace {

// Brings the hub to the point where painting starts. The tests then either set cleared shares
// directly with ClearTexels, to check the arithmetic, or drag a finger to go through the real
// painting path.
class PaintPhaseTest : public HubFixture {
protected:
    // The hub of main collection 1 with every part won, as a won last level opens it, at its paint phase.
    ShowCollectionController& OpenPaintPhase(bool withArea = true) {
        ServeToy(SeriesType::Main, 1, 3, withArea);
        ObtainAll(SeriesType::Main, 1, false);
        ShowCollectionController& h = OpenHub(SeriesType::Main, 1, true);
        // The extra 0.05 seconds carry the hub past the end of the lead-in, so the phase has begun
        // when a test gets the controller.
        Seconds(ShowCollectionController::kPaintLeadInSeconds + 0.05f);
        return h;
    }
    std::string PercentText() { return hub().textProcess->text; }
};

TEST_F(PaintPhaseTest, TheLastPartStartsThePaintPhaseThreeAndAHalfSecondsLater) {
    ServeToy(SeriesType::Main, 1, 3);
    ObtainAll(SeriesType::Main, 1, false);
    ShowCollectionController& h = OpenHub(SeriesType::Main, 1, true);
    // The two waits close in on the lead-in of 3.5 seconds from both sides: 3.4 is still before
    // it, 3.4 + 0.15 = 3.55 just after.
    Seconds(3.4f);
    EXPECT_FALSE(h.isPaint);
    EXPECT_FALSE(h.bottomGroupShown()) << "no bottom group before the paint phase";
    Seconds(0.15f);
    ASSERT_TRUE(h.isPaint);
    EXPECT_TRUE(h.PaintUI->activeInHierarchy());
    EXPECT_TRUE(h.PaintObject->activeInHierarchy());
    EXPECT_EQ(h.textCollectionName->text, "");
    EXPECT_EQ(h.textCollectionProgress->text, "");
    ASSERT_EQ(h.part.size(), 3u);
    // The served parts have equal areas, so the sum is three times that of the first part.
    EXPECT_NEAR(h.areaSum, 3 * CounterA::CalculateSurfaceArea(*h.part[0]->GetComponent<MeshFilter>()->sharedMesh()), 1e-4f);
    EXPECT_TRUE(h.m_Collection->SolidParts->activeSelf());
    EXPECT_FALSE(h.m_Collection->TransparentParts->activeSelf());
}

TEST_F(PaintPhaseTest, AboveFiftyNinePointFourPercentClearedThePhaseCompletes) {
    ShowCollectionController& h = OpenPaintPhase();
    // The done ratio is 0.6, so 0.593 gives a progress of 0.593 / 0.6 = 0.988. That is displayed
    // as 99 but lies below the 0.99 which ends the phase; 0.595 gives 0.992 and passes it. All
    // parts get the same share, so their weights play no role here.
    for (int i = 0; i < 3; ++i) ClearTexels(i, 0.593);
    Frames(1);
    EXPECT_NEAR(h.clearedRatio, 0.593f, 1e-4f);
    EXPECT_EQ(PercentText(), "99");
    EXPECT_FALSE(h.IsOnWin);

    // Read before the win, so that the last check sees exactly one reward added.
    const int gems = User::data().gems;
    for (int i = 0; i < 3; ++i) ClearTexels(i, 0.595);
    Frames(1);
    EXPECT_FALSE(h.isPaint);
    // The display jumps to full on completion, although the real progress is only about 99.2
    // percent.
    EXPECT_EQ(PercentText(), "100");
    EXPECT_FLOAT_EQ(h.process->value(), 1);
    EXPECT_FALSE(h.PaintObject->activeSelf()) << "touches no longer paint";
    EXPECT_FALSE(h.m_Collection->SidaParts->activeSelf()) << "the spray layer goes";

    Seconds(0.5f);
    EXPECT_FALSE(User::data().GetSeries(SeriesType::Main).GetCollection(1)->is_paint_complete)
        << "the paint is stored one second after the win";
    Seconds(0.6f);
    EXPECT_TRUE(User::data().GetSeries(SeriesType::Main).GetCollection(1)->is_paint_complete);
    // This makes 3.1 seconds since the win, by which time the reward has been paid and the finale
    // started, both after the paint was stored.
    Seconds(2);
    EXPECT_EQ(User::data().gems, gems + HubPaintPhase::kPaintReward);
    EXPECT_TRUE(ShowCollectionModel::instance->canAnim) << "the model host started the finale";
}

TEST_F(PaintPhaseTest, ProgressIsAreaWeightedAndShownInWholePercent) {
    ShowCollectionController& h = OpenPaintPhase();
    ClearTexels(0, 0.3);  // a third of the area at 30 %: 10 % cleared, a sixth of the done ratio
    Frames(1);
    EXPECT_NEAR(h.clearedRatio, 0.1f, 1e-4f);
    // 0.1 / 0.6 is 16.7 percent, and the text rounds it to the nearest whole number instead of
    // cutting it to 16.
    EXPECT_EQ(PercentText(), "17");
}

TEST_F(PaintPhaseTest, AToyWithoutPaintAreaCountsAsPaintedInsteadOfDividingByZero) {
    EXPECT_EQ(HubPaintPhase::WeightedClearedRatio({}, 0), 1);
    // Without paint area the phase ends by itself inside the wait of OpenPaintPhase, so it is
    // already over when the controller comes back.
    ShowCollectionController& h = OpenPaintPhase(false);
    EXPECT_EQ(h.areaSum, 0);
    EXPECT_FALSE(h.isPaint);
    // How far the win has got depends on the frames that fitted into the wait. Either it is still
    // running or the finale has taken over, and both prove that the phase completed.
    EXPECT_TRUE(h.IsOnWin || ShowCollectionModel::instance->canAnim);
    EXPECT_EQ(h.clearedRatio, 1);
    EXPECT_EQ(PercentText(), "100");
}

TEST_F(PaintPhaseTest, TheFinalesEndShowsTheGroupTheTextsAndTheReplayHint) {
    ShowCollectionController& h = OpenPaintPhase();
    for (int i = 0; i < 3; ++i) ClearTexels(i, 1);
    Seconds(2);
    EXPECT_FALSE(h.bottomGroupShown());
    // Called by hand in place of the animation reaching its end. Until then the bottom group stays
    // hidden, even two seconds after the win.
    h.m_Collection->OnAnimationEnd();
    Frames(2);
    EXPECT_TRUE(h.bottomGroupShown());
    EXPECT_EQ(h.textCollectionName->text, "Rocket");
    EXPECT_EQ(h.textCollectionProgress->text, "Completed");
    EXPECT_TRUE(h.TapReplay->activeSelf());
    EXPECT_EQ(Screens(), std::vector<std::string>{"ShowCollection"}) << "the bonus is for the daily series only";
}

TEST_F(PaintPhaseTest, ADailyFinaleOffersTheBonusOnce) {
    ServeToy(SeriesType::Daily, 1, 3);
    // Opens the first daily collection in the record, the one this test finishes.
    User::data().available_daily_collection = 1;
    ObtainAll(SeriesType::Daily, 1, false);
    ShowCollectionController& h = OpenHub(SeriesType::Daily, 1, true);
    Seconds(3.6f);
    for (int i = 0; i < 3; ++i) ClearTexels(i, 1);
    Seconds(2);
    h.m_Collection->OnAnimationEnd();
    Settle();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ShowCollection", "Bonus"}));
    navigator().Close();
    Settle();
    // A second end, as after a replay, must not offer the bonus again. The bonus screen is closed
    // first, so a new offer would show up in the list of screens.
    h.m_Collection->OnAnimationEnd();
    Settle();
    EXPECT_EQ(Screens(), std::vector<std::string>{"ShowCollection"});
}

TEST_F(PaintPhaseTest, DraggingOverTheToySpraysItWithTheCanFollowing) {
    ShowCollectionController& h = OpenPaintPhase();
    // The driver reports where the toy lies on the screen as x, y, width and height, so the drag
    // fits the toy wherever the layout puts it.
    const nlohmann::json rect = driver->State()["collection"]["rect"];
    ASSERT_TRUE(rect.is_array()) << rect.dump();
    const float x0 = rect[0], y0 = rect[1], w = rect[2], hgt = rect[3];
    // Across the raw parts (the upper row of the toy); the paint lands 100 pixels above the finger.
    const float y = y0 + hgt * 0.72f - 100, left = x0 + w * 0.25f, right = x0 + w * 0.75f;
    Drive({{"op", "finger"}, {"phase", "down"}, {"x", left}, {"y", y}});
    Frames(1);
    EXPECT_TRUE(h.isSpraying);
    EXPECT_TRUE(h.paintCan->gameObject().activeSelf());
    EXPECT_FALSE(h.paintCanScript->isShaking) << "the can stops shaking at the first hit";
    // The finger crosses the middle half of the toy in 30 small moves with two frames each, so the
    // paint follows as a continuous drag.
    for (int step = 1; step <= 30; ++step) {
        Drive({{"op", "finger"}, {"phase", "move"}, {"x", left + (right - left) * step / 30.0f}, {"y", y}});
        Frames(2);
    }
    // The counters are throttled. The pause lets their window pass, and the move after it brings
    // one more stroke, before the cleared share is read.
    Seconds(0.4f);
    Drive({{"op", "finger"}, {"phase", "move"}, {"x", left}, {"y", y}});
    Frames(1);
    EXPECT_GT(h.clearedRatio, 0.02f);
    Drive({{"op", "finger"}, {"phase", "up"}, {"x", left}, {"y", y}});
    Frames(2);
    EXPECT_FALSE(h.isSpraying);
    EXPECT_FALSE(h.paintCan->gameObject().activeSelf());
    Seconds(1.2f);
    EXPECT_FALSE(h.tutorialPaint->activeSelf()) << "the hint goes at the first touch";
}

}  // namespace
}  // namespace nf::test
