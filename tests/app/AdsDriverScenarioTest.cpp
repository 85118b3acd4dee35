// Rewarded videos, interstitial closing and reminders driven through the automation driver on the whole
// game (a development build, whose debug menu offers a test video), as a tester scripts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/AutomationDriver.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/StateReset.h"
#include "screens/GameRegistration.h"
#include "services/AdsManager.h"
#include "services/DebugManager.h"

namespace nf {
namespace {

using json = nlohmann::json;

// Starts the whole game for each test with a fixed seed and clock, and talks to it in-process:
// requests go to the driver as JSON text, and the driver's callback runs one host frame at a time.
class AdsDriverScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        ResetProcessState();
        RegisterGame();
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 11;
        settings.settableClock = true;
        // The start, 21:30, is already past 20:00, and the reminder test expects its first fire
        // time at 20:00 on the next day, 11 March.
        settings.clockStart = MakeLocalTime(2026, 3, 10, 21, 30);
        host = std::make_unique<EngineHost>(std::move(settings));
        DebugManager::SetDevelopmentBuildForTests(true);  // after the host's reset of the process state
        ASSERT_TRUE(host->Start());
        driver = std::make_unique<AutomationDriver>(*host, [this] {
            host->Frame();
            return true;
        });
    }
    void TearDown() override {
        // The driver refers to the host, so it must go first.
        driver.reset();
        host.reset();
        EngineHost::ClearGameRegistration();
        ResetProcessState();
    }

    // An answer without "ok" counts as a refusal. A mismatch is recorded with both texts, and the
    // test goes on.
    json Ask(const json& request, bool expectOk = true) {
        json answer = json::parse(driver->Handle(request.dump()));
        EXPECT_EQ(answer.value("ok", false), expectOk) << request.dump() << " -> " << answer.dump();
        return answer;
    }
    // Reading the state also uses up the reward answers, so a test that checks several fields of
    // one state must keep the returned copy.
    json Services() { return Ask({{"op", "state"}})["services"]; }
    void Step(double seconds) { Ask({{"op", "step"}, {"seconds", seconds}}); }
    void Tap(const std::string& name) { Ask({{"op", "tap"}, {"name", name}}); }
    void WatchTestVideo() {
        Tap("DebugButton");
        Tap("TestVideo");
    }

    std::unique_ptr<EngineHost> host;
    std::unique_ptr<AutomationDriver> driver;
};

TEST_F(AdsDriverScenario, AVideoWatchedToTheEndAnswersTrueAndOneClosedEarlyFalse) {
    Ask({{"op", "ads"}, {"fill", true}, {"videoSeconds", 2}, {"lateRewardSeconds", nullptr}});
    Step(1);
    EXPECT_EQ(Services()["banner"], (json{{"loaded", true}, {"visible", true}}));

    WatchTestVideo();
    EXPECT_EQ(Services()["fullScreenAd"], "rewarded");
    // 2.1 s outlasts the 2 s video, so the close that follows counts as watched to the end.
    Step(2.1);
    EXPECT_EQ(Ask({{"op", "ads"}, {"close", true}})["closed"], "rewarded");
    Step(0.1);
    json services = Services();
    EXPECT_EQ(services["rewardAnswers"], json::array({true}));
    EXPECT_TRUE(services["fullScreenAd"].is_null());
    EXPECT_TRUE(Services()["rewardAnswers"].empty());  // reported once

    Step(1);  // the next video loads
    WatchTestVideo();
    // Only a quarter of the 2 s video has played when the button is tapped.
    Step(0.5);
    Tap("RewardedClose");  // the overlay's own button
    Step(1);
    EXPECT_TRUE(Services()["rewardAnswers"].empty());  // the grace for a late reward
    // Brings the time since the tap to 2.2 s: no answer had come after 1 s, and by now the false
    // one has.
    Step(1.2);
    EXPECT_EQ(Services()["rewardAnswers"], json::array({false}));
}

TEST_F(AdsDriverScenario, WithLoadsFailingTheNoVideoPopupShowsAndNoAnswerComes) {
    Ask({{"op", "ads"}, {"fill", false}});
    Step(1);
    EXPECT_EQ(Services()["banner"]["loaded"], false);
    WatchTestVideo();
    Step(1);
    const json state = Ask({{"op", "state"}});
    // Only the last entry is compared, as the popup lies over the screens already open.
    EXPECT_EQ(state["screens"].back(), "Popup");
    // Looks for the text id rather than the words, so the check does not depend on the language.
    bool message = false;
    for (const json& element : state["ui"])
        message = message || element.value("textId", "") == AdsManager::kNoVideoText;
    EXPECT_TRUE(message) << state["ui"].dump();
    // Makes about 4 s since the request, well past the 2.2 s within which the test above gets its
    // false answer, so an empty list here means no answer rather than a late one.
    Step(3);
    EXPECT_TRUE(Services()["rewardAnswers"].empty());
}

TEST_F(AdsDriverScenario, TheAdsRequestRefusesWhatItCannotDo) {
    // Passing false makes Ask() expect the refusal, and the error text is then compared in full.
    EXPECT_EQ(Ask({{"op", "ads"}, {"close", true}}, false)["error"], "no full-screen ad is showing");
    EXPECT_EQ(Ask({{"op", "ads"}, {"videoSeconds", "long"}}, false)["error"], "videoSeconds must be a number from 0 to 600");
    EXPECT_EQ(Ask({{"op", "ads"}, {"off", true}})["behaviour"]["off"], true);
    Step(1);
    Tap("DebugButton");
    Tap("TestInterstitial");
    Step(1);
    EXPECT_EQ(Services()["fullScreenAd"], nullptr);  // the network is off: nothing fills

    Ask({{"op", "ads"}, {"off", false}});
    Tap("DebugButton");
    Tap("TestInterstitial");
    Step(1);  // loaded after 0.5 s, then shown for 0.5 s
    EXPECT_EQ(Services()["fullScreenAd"], "interstitial");
    EXPECT_EQ(Ask({{"op", "ads"}, {"close", true}}, false)["error"], "the close button cannot be tapped yet (2 s)");
    // The ad had shown for about 0.5 s, so 1.6 s more makes 2.1 s, past the 2 s named in the
    // refusal.
    Step(1.6);
    EXPECT_EQ(Ask({{"op", "ads"}, {"close", true}})["closed"], "interstitial");
}

TEST_F(AdsDriverScenario, TheAppRequestSchedulesRemindersInTheBackgroundAndRemovesThemOnReturn) {
    Step(1);
    json services = Services();
    EXPECT_EQ(services["channel"], "nf_default_channel");
    EXPECT_TRUE(services["reminders"].empty());
    Ask({{"op", "app"}, {"state", "background"}});
    services = Services();
    // Stops the test on a wrong count, since entries 0 and 11 are read below. Twelve reminders,
    // one a day from 11 March, end on 22 March.
    ASSERT_EQ(services["reminders"].size(), 12u);
    EXPECT_EQ(services["reminders"][0],
              (json{{"title", "Nimbus Fold"}, {"text", "New daily level unlocked: Kite!"}, {"fireTime", "2026-03-11T20:00:00"}}));
    EXPECT_EQ(services["reminders"][11]["fireTime"], "2026-03-22T20:00:00");
    Ask({{"op", "app"}, {"state", "foreground"}});
    EXPECT_TRUE(Services()["reminders"].empty());
}

}  // namespace
}  // namespace nf
