/*
 * Drives the ad manager through whole ad sequences on the offline network, at 60 frames per
 * simulated second. A test sets the network's behaviour, asks for an ad through the manager's
 * static calls, runs frames, and then checks both sides: what the network displays and what the
 * manager's clock, stamps and callbacks say. The network raises its events on its own thread, so a
 * result is looked for after some frames rather than right after the press or load that causes it.
 * Behaviour that must hold for the ads requested at start has to be set before the manager's first
 * frame.
 */
#include <optional>
#include <vector>

#include "AdsFixture.h"
#include "data/CollectionProgress.h"
#include "data/Const.h"
#include "engine/input/Input.h"

namespace nf::test {
namespace {

using FullScreen = OfflineAdDisplay::FullScreen;
using AdsManagerTest = AdsFixture;

// Callback answers of rewarded videos.
struct Answers {
    // A list, so that no answer (empty), a refusal (one false) and a double call (two entries) can
    // be told apart.
    std::vector<bool> given;
    // The callback captures this object's address, so the object must stay in place for as long as
    // the manager may still call it.
    AdsManager::BoolDelegate Callback() {
        return [this](bool reward) { given.push_back(reward); };
    }
};

// The 0.6 s wait is 36 frames, within which the banner, the interstitial and the video have
// loaded.
TEST_F(AdsManagerTest, StartRequestsTheBannerAnInterstitialAndAVideoWithTheSettingsIds) {
    AdsManager& ads = StartManager();
    EXPECT_EQ(AdsManager::interstitialId, Const::Settings().ad_interstitial_unit_id);
    EXPECT_EQ(network->appId(), Const::Settings().ad_app_id);
    Seconds(0.6f);
    EXPECT_TRUE(network->Display().bannerVisible);  // visible once loaded, without a show call
    ASSERT_NE(ads.interstitial, nullptr);
    EXPECT_TRUE(ads.interstitial->IsLoaded());
    EXPECT_TRUE(ads.rewardBasedVideo->IsLoaded());
}

TEST_F(AdsManagerTest, NoInterstitialBeforeThirtySecondsOfPlayThenOnePerThirtySeconds) {
    AdsManager& ads = StartManager();
    // Stops on the first frame at or past 29.9, which is still short of the thirty seconds.
    ASSERT_TRUE(PlayUntilClock(ads, 29.9f));
    EXPECT_FALSE(AdsManager::Interstitial());
    // Goes well past 30 so that the stamp is taken at about 40: the next ad is then due at about
    // 70, and pacing counted from fixed multiples of thirty would show up as an ad at 60.
    ASSERT_TRUE(PlayUntilClock(ads, 40));
    ASSERT_TRUE(AdsManager::Interstitial());
    EXPECT_EQ(fullScreen(), FullScreen::Interstitial);
    EXPECT_TRUE(ads.showingAds);
    EXPECT_FLOAT_EQ(ads.interstitialTime, ads.time);

    // The clock stands still while the ad covers the game, however long the player looks at it.
    const float shownAt = ads.time;
    Seconds(10);
    EXPECT_FLOAT_EQ(ads.time, shownAt);
    ASSERT_TRUE(network->PressClose());
    // Gives the manager frames in which to act on the close, which reaches it as an event from the
    // network's thread.
    Frames(2);
    EXPECT_FALSE(ads.showingAds);
    EXPECT_EQ(fullScreen(), FullScreen::None);

    // The interval counts from the showing. The ten seconds under the ad added nothing to the
    // clock, so the full thirty must still be played.
    ASSERT_TRUE(PlayUntilClock(ads, shownAt + 29.9f));
    EXPECT_FALSE(AdsManager::Interstitial());
    ASSERT_TRUE(PlayUntilClock(ads, shownAt + 30));
    Seconds(0.6f);  // the next interstitial, requested at the close, has loaded
    EXPECT_TRUE(AdsManager::Interstitial());
    EXPECT_EQ(fullScreen(), FullScreen::Interstitial);
}

TEST_F(AdsManagerTest, TheAdClockStopsAtTimeScaleZero) {
    AdsManager& ads = StartManager();
    Seconds(1);
    const float before = ads.time;
    host->world().time().timeScale = 0;
    // The host still runs 2400 frames here, more than enough for the pacing if the clock counted
    // frames instead of scaled time.
    Seconds(40);
    EXPECT_FLOAT_EQ(ads.time, before);
    EXPECT_FALSE(AdsManager::Interstitial());
}

TEST_F(AdsManagerTest, OnlyQualifyingProgressShowsAnInterstitial) {
    struct Case {
        const char* name;
        CollectionProgress progress;
        bool qualifies;
    };
    CollectionProgress completedFirst(1, SeriesType::Main);
    // The copy is taken after the last part is added and before the painting is marked complete,
    // so the two progresses differ in the painting alone.
    for (int part = 1; part <= completedFirst.Data()->parts_count; ++part) completedFirst.AddCollectionPart(part);
    CollectionProgress unpaintedFirst = completedFirst;
    completedFirst.SetPaintComplete();
    const Case cases[] = {
        {"main collection 1, new", CollectionProgress(1, SeriesType::Main), false},
        {"main collection 1, all parts, not painted", unpaintedFirst, false},
        {"main collection 1, completed", completedFirst, true},
        {"main collection 2", CollectionProgress(2, SeriesType::Main), true},
        {"daily collection 1", CollectionProgress(1, SeriesType::Daily), true},
    };
    AdsManager& ads = StartManager();
    for (const Case& c : cases) {
        // Puts the pacing out of the way, leaving the progress to decide. An ad shown at about 31
        // moves the stamp there, so the following case plays on to about 62; after a refusal with
        // the stamp unmoved, the target is already reached and no frame is run.
        ASSERT_TRUE(PlayUntilClock(ads, ads.interstitialTime + 31));
        EXPECT_EQ(AdsManager::Interstitial(c.progress), c.qualifies) << c.name;
        if (network->Display().fullScreen != FullScreen::None) {
            // Waits out the network's close delay before the press, then leaves time for the close
            // to be handled and the next interstitial to load.
            Seconds(OfflineAdNetwork::kInterstitialCloseDelaySeconds);
            ASSERT_TRUE(network->PressClose());
            Seconds(0.6f);
        }
    }
}

TEST_F(AdsManagerTest, AFailedInterstitialLoadKeepsThePacingStampSoTheNextMoveTriesAtOnce) {
    AdsManager& ads = StartManager();
    SetBehaviour(R"({"fill":false})");
    // It was requested while the network still filled requests, so it has to go for the next call
    // to depend on a fresh load that fails.
    ads.DestroyInterstitial();  // the one preloaded at start
    ASSERT_TRUE(PlayUntilClock(ads, 35));
    ASSERT_TRUE(AdsManager::Interstitial());  // the pacing allowed it: the ad is loading
    Frames(1);
    EXPECT_TRUE(loading());
    Seconds(0.6f);
    EXPECT_FALSE(loading());
    EXPECT_EQ(fullScreen(), FullScreen::None);
    // The stamp moves when an ad is shown, not when one is asked for. Had the failed attempt
    // stamped 35, the retry below would be refused until 65.
    EXPECT_EQ(ads.interstitialTime, 0);

    SetBehaviour(R"({"fill":true})");
    ASSERT_TRUE(AdsManager::Interstitial());
    Seconds(0.6f);
    EXPECT_EQ(fullScreen(), FullScreen::Interstitial);
    EXPECT_FALSE(loading());
    EXPECT_GE(ads.interstitialTime, 35);
}

// A video watched to the end, closed early, or rewarded late inside or outside the grace.
struct RewardCase {
    const char* name;
    // JSON changes applied on top of the fixture's three-second videos.
    const char* behaviour;
    float watchSeconds;
    bool expected;
};

class RewardedVideoFlow : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

// The video is loaded before the request, so it is on screen as soon as the call returns. The wait
// after the close outlasts the grace, by which time a refusal has been delivered too; comparing
// whole lists also catches a second answer.
TEST_P(RewardedVideoFlow, TheCallbackGetsWhetherTheRewardWasEarned) {
    const RewardCase& c = GetParam();
    AdsManager& ads = StartManager();
    SetBehaviour(c.behaviour);
    Seconds(0.6f);
    Answers answers;
    AdsManager::Reward(answers.Callback());
    EXPECT_EQ(fullScreen(), FullScreen::Rewarded);
    EXPECT_TRUE(ads.showingAds);
    Seconds(c.watchSeconds);
    ASSERT_TRUE(network->PressClose());
    Seconds(AdsManager::kLateRewardGraceSeconds + 0.2f);
    EXPECT_EQ(answers.given, std::vector<bool>{c.expected});
    EXPECT_EQ(ads.TakeRewardAnswers(), std::vector<bool>{c.expected});
    EXPECT_FALSE(loading());
    EXPECT_FALSE(ads.showingAds);
    Seconds(0.6f);
    EXPECT_TRUE(ads.rewardBasedVideo->IsLoaded());  // the next one was requested
}

// The first two cases play a 3 s video for 3.2 s and for 1.5 s. The late cases share a 1 s video
// closed after 1.2 s and differ just in the reward's delay, 1.2 against 2.6, so the grace alone
// turns true into false.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedVideoFlow,
    ::testing::Values(RewardCase{"WatchedToTheEnd", R"({"videoSeconds":3})", 3.2f, true},
                      RewardCase{"ClosedEarly", R"({"videoSeconds":3})", 1.5f, false},
                      RewardCase{"LateRewardInsideTheGrace", R"({"videoSeconds":1,"lateRewardSeconds":1.2})", 1.2f, true},
                      RewardCase{"LateRewardAfterTheGrace", R"({"videoSeconds":1,"lateRewardSeconds":2.6})", 1.2f, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsManagerTest, AVideoClosedWithoutRewardKeepsTheIndicatorUpThroughTheGrace) {
    StartManager();
    Seconds(0.6f);
    Answers answers;
    AdsManager::Reward(answers.Callback());
    Frames(1);
    host->input().InjectBackKey();  // the back key closes the ad, not the screen below
    Frames(1);
    EXPECT_EQ(fullScreen(), FullScreen::None);
    EXPECT_EQ(navigator().stack(), std::vector<std::string>{"AdsTestBase"});
    // One second after the close the grace is still running, so there is neither an answer nor an
    // end to the indicator; at 2.2 s it is over and the answer is false.
    Seconds(1);
    EXPECT_TRUE(loading());
    EXPECT_TRUE(answers.given.empty());
    Seconds(1.2f);
    EXPECT_EQ(answers.given, std::vector<bool>{false});
    EXPECT_FALSE(loading());
}

TEST_F(AdsManagerTest, AVideoRequestedBeforeItLoadedShowsTheIndicatorUntilItPlays) {
    // Set before the manager starts, so that the video requested at start already takes two
    // seconds: 1.5 s is too early, 2.1 s is enough.
    SetBehaviour(R"({"loadSeconds":2})");
    AdsManager& ads = StartManager();
    Answers answers;
    AdsManager::Reward(answers.Callback());
    Seconds(1.5f);
    EXPECT_TRUE(loading());
    EXPECT_EQ(fullScreen(), FullScreen::None);
    Seconds(0.6f);
    EXPECT_FALSE(loading());
    EXPECT_EQ(fullScreen(), FullScreen::Rewarded);
    EXPECT_TRUE(ads.showingAds);
    Seconds(3.1f);
    ASSERT_TRUE(network->PressClose());
    // Two frames suffice because the reward was earned before the close, leaving no grace to wait
    // out.
    Frames(2);
    EXPECT_EQ(answers.given, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, NoVideoShowsThePopupAndNeverCallsBack) {
    SetBehaviour(R"({"fill":false})");
    AdsManager& ads = StartManager();
    Seconds(0.6f);  // the start's load failed
    Answers answers;
    AdsManager::Reward(answers.Callback());
    Frames(1);
    EXPECT_TRUE(loading());
    Seconds(0.6f);
    EXPECT_FALSE(loading());
    ASSERT_TRUE(popupShown());
    auto* popup = dynamic_cast<PopupController*>(navigator().top());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->popupData());
    EXPECT_EQ(popup->popupData()->text, AdsManager::kNoVideoText);
    EXPECT_EQ(popup->popupData()->type, PopupType::OK);
    // Runs far longer than the grace, so a late refusal would be caught.
    Seconds(5);
    EXPECT_TRUE(answers.given.empty());
    EXPECT_TRUE(ads.TakeRewardAnswers().empty());
    EXPECT_TRUE(static_cast<bool>(ads.adsVideoRewardedCallback));  // kept until the next request replaces it

    // The next request that finds a video calls the new callback only.
    SetBehaviour(R"({"fill":true})");
    Answers next;
    AdsManager::Reward(next.Callback());
    Seconds(0.6f);
    Seconds(3.1f);
    ASSERT_TRUE(network->PressClose());
    Frames(2);
    EXPECT_TRUE(answers.given.empty());
    EXPECT_EQ(next.given, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, NoAdsStopsInterstitialsAndBannerCallsButNotVideosOrTheStartBanner) {
    // Built by hand because StartManager runs the first frame itself, and the no-ads answer must
    // be in place before that frame.
    AdsManager* ads = host->world().CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    ads->noAds = [] { return true; };
    Frames(1);
    Seconds(0.6f);
    EXPECT_NE(ads->bannerView, nullptr);  // requested at start all the same
    EXPECT_TRUE(network->Display().bannerVisible);
    EXPECT_EQ(ads->interstitial, nullptr);

    ads->HideBanner();
    EXPECT_TRUE(network->Display().bannerVisible);
    ads->ShowBanner(0);
    EXPECT_FALSE(ads->isShowBanner());

    ASSERT_TRUE(PlayUntilClock(*ads, 31));
    // True reports that the pacing let the call through, not that an ad will appear.
    EXPECT_TRUE(AdsManager::Interstitial());  // the pacing allowed it
    Seconds(1);
    EXPECT_EQ(ads->interstitial, nullptr);
    EXPECT_EQ(fullScreen(), FullScreen::None);
    EXPECT_FALSE(loading());

    Answers answers;
    AdsManager::Reward(answers.Callback());
    EXPECT_EQ(fullScreen(), FullScreen::Rewarded);
}

TEST_F(AdsManagerTest, BannerHideShowAndAFailedLoadDropsItUntilTheNextShow) {
    AdsManager& ads = StartManager();
    Seconds(0.6f);
    ads.HideBanner();
    EXPECT_FALSE(network->Display().bannerVisible);
    EXPECT_FALSE(ads.isShowBanner());
    ads.ShowBanner(1.0f);
    EXPECT_TRUE(ads.isShowBanner());
    // The delay is bracketed: hidden at 0.9 s, visible at 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(network->Display().bannerVisible);
    Seconds(0.2f);
    EXPECT_TRUE(network->Display().bannerVisible);
    ads.HideBanner();
    ads.ShowBanner(1.0f);
    ads.HideBanner();  // cancels the pending show
    Seconds(1.2f);
    EXPECT_FALSE(network->Display().bannerVisible);

    // Without a banner the next show has to request one, which then meets the network that fills
    // nothing.
    ads.DestroyBanner();
    SetBehaviour(R"({"fill":false})");
    ads.ShowBanner(0);  // no banner: requested
    Seconds(0.6f);
    EXPECT_EQ(ads.bannerView, nullptr);  // dropped at its failure, on the main thread
    SetBehaviour(R"({"fill":true})");
    Seconds(2);
    EXPECT_EQ(ads.bannerView, nullptr);  // no retry on its own
    ads.ShowBanner(0);
    Seconds(0.6f);
    EXPECT_TRUE(network->Display().bannerVisible);
}

TEST_F(AdsManagerTest, ALaterCopyDestroysItselfAndWithoutAManagerNothingHappens) {
    EXPECT_FALSE(AdsManager::Interstitial());
    Answers answers;
    AdsManager::Reward(answers.Callback());
    Seconds(1);
    EXPECT_EQ(fullScreen(), FullScreen::None);

    AdsManager& first = StartManager();
    AdsManager* copy = host->world().CreateGameObject("AdsManager (copy)")->AddComponent<AdsManager>();
    // Taken while the copy still exists; the reference turns false once the object is destroyed,
    // whereas the raw pointer must not be used after the frame.
    Ref<GameObject> copyObject(&copy->gameObject());
    Frames(1);
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(AdsManager::instance.Get(), &first);
}

}  // namespace
}  // namespace nf::test
