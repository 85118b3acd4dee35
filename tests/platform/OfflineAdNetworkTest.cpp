/*
 * Drives the offline ad network by hand: a test advances its clock in frames, presses its close
 * button, and compares the raised events and the display state with what a real ad would show.
 * Events arrive on a thread other than the test's, so a recorder collects them under a lock, and
 * the tests wait for delivery before they read them. The remaining tests cover the behaviour
 * settings, applied from JSON or read from the player's file, where refused input must leave the
 * defaults in place.
 */
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "tests/engine/core/FifoWatchdog.h"
#include "platform/OfflineAdNetwork.h"
#include "platform/OfflineServices.h"

namespace nf::test {
namespace {

// The events an ad object raised, in order, with whether each came off the main thread.
class EventRecorder {
public:
    // Takes an event with any argument list and drops the arguments; only the name and the calling
    // thread matter.
    template <class... Args>
    void Listen(AdEvent<Args...>& event, const std::string& name) {
        event.Subscribe([this, name](Args...) {
            std::lock_guard lock(m_Mutex);
            m_Events.push_back(name);
            // One event on the main thread turns the flag false for good, and Take() does not
            // reset it.
            m_OffMainThread = m_OffMainThread && std::this_thread::get_id() != m_Main;
        });
    }
    // Empties the list as it returns it, so each call gives only the events since the previous
    // one.
    std::vector<std::string> Take() {
        std::lock_guard lock(m_Mutex);
        return std::exchange(m_Events, {});
    }
    // Also true when no event has arrived, so it says something only next to a check of the events
    // themselves.
    bool allOffMainThread() const { return m_OffMainThread; }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Events;
    // The thread that constructs the recorder, here the one running the test, counts as the main
    // thread.
    std::thread::id m_Main = std::this_thread::get_id();
    bool m_OffMainThread = true;
};

class OfflineAdNetworkTest : public PlatformTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Real time in frames; then waits until the events it raised have arrived.
    void Run(float seconds) {
        // Rounding keeps a division that lands just below a whole number from losing a frame: 0.9
        // seconds gives 54 frames. Run(0) gives none and only waits for delivery.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) network.Advance(kFrame);
        network.Advance(0);
    }
    void ListenToVideo() {
        auto& v = *video;
        // The list takes its element type from the first pair, so it can hold only events of the
        // same type as OnAdLoaded. The failure event is subscribed on its own.
        for (auto [event, name] : {std::pair{&v.OnAdLoaded, "loaded"}, {&v.OnAdClosed, "closed"},
                                   {&v.OnAdCompleted, "completed"}, {&v.OnAdRewarded, "rewarded"}})
            events.Listen(*event, name);
        events.Listen(v.OnAdFailedToLoad, "failed");
    }

    OfflineAdNetwork network;
    // Initialised from network, which therefore has to be declared before it.
    std::shared_ptr<IRewardBasedVideoAd> video = network.RewardBasedVideo();
    EventRecorder events;
};

TEST_F(OfflineAdNetworkTest, LoadsAnswerAfterTheLoadTimeOnTheNetworksThread) {
    network.SetBehaviour({.fill = true, .loadSeconds = 1.0f});
    auto interstitial = network.CreateInterstitial("unit");
    events.Listen(interstitial->OnAdLoaded, "loaded");
    interstitial->LoadAd();
    // 54 frames leave the clock short of the 1 second load time; the 12 frames of the next run
    // take it to 1.1 seconds.
    Run(0.9f);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_FALSE(interstitial->IsLoaded());
    Run(0.2f);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(interstitial->IsLoaded());
    EXPECT_TRUE(events.allOffMainThread());
}

TEST_F(OfflineAdNetworkTest, WithoutFillEveryLoadFailsAndNothingShows) {
    network.SetBehaviour({.fill = false});
    auto banner = network.CreateBanner("banner");
    auto interstitial = network.CreateInterstitial("unit");
    events.Listen(banner->OnAdFailedToLoad, "banner failed");
    events.Listen(interstitial->OnAdFailedToLoad, "interstitial failed");
    ListenToVideo();
    banner->LoadAd();
    interstitial->LoadAd();
    video->LoadAd("video");
    Run(1);
    // The failures arrive in the order in which the loads were asked for.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"banner failed", "interstitial failed", "failed"}));
    // Showing an ad that never loaded must leave the screen as it was.
    interstitial->Show();
    video->Show();
    EXPECT_EQ(network.Display().fullScreen, OfflineAdDisplay::FullScreen::None);
    EXPECT_FALSE(network.Display().bannerLoaded);
}

TEST_F(OfflineAdNetworkTest, ALoadedBannerIsVisibleUntilHiddenOrDestroyed) {
    auto banner = network.CreateBanner("banner");
    banner->LoadAd();
    Run(1);
    EXPECT_TRUE(network.Display().bannerVisible);
    // Hiding keeps the banner loaded, so Show() brings it back without another load, whereas
    // Destroy() gives up the loaded ad as well.
    banner->Hide();
    EXPECT_FALSE(network.Display().bannerVisible);
    EXPECT_TRUE(network.Display().bannerLoaded);
    banner->Show();
    EXPECT_TRUE(network.Display().bannerVisible);
    banner->Destroy();
    EXPECT_FALSE(network.Display().bannerLoaded);
}

TEST_F(OfflineAdNetworkTest, TheInterstitialCloseButtonWorksOnlyAfterItsDelay) {
    auto interstitial = network.CreateInterstitial("unit");
    events.Listen(interstitial->OnAdClosed, "closed");
    interstitial->LoadAd();
    Run(1);
    interstitial->Show();
    EXPECT_EQ(network.Display().fullScreen, OfflineAdDisplay::FullScreen::Interstitial);
    EXPECT_FALSE(network.Display().closeEnabled);
    // A press before the delay has passed is refused and must raise nothing, which the single
    // "closed" at the end confirms.
    EXPECT_FALSE(network.PressClose());
    Run(OfflineAdNetwork::kInterstitialCloseDelaySeconds);
    EXPECT_TRUE(network.Display().closeEnabled);
    EXPECT_TRUE(network.PressClose());
    // The press takes effect at once, but its event comes from the other thread and has to be
    // waited for.
    Run(0);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"closed"});
    EXPECT_EQ(network.Display().fullScreen, OfflineAdDisplay::FullScreen::None);
}

// What a rewarded video raises, by how long it is watched and when the reward comes.
struct VideoCase {
    const char* name;
    // Empty means that the reward comes before the close; a value delays it, so that it can arrive
    // after the ad is gone.
    std::optional<float> lateRewardSeconds;
    float watchSeconds;  // before the close
    float afterCloseSeconds;
    std::vector<std::string> atClose;  // events by the close
    std::vector<std::string> afterClose;
};

class RewardedVideoTest : public OfflineAdNetworkTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoTest, RaisesTheRewardOnlyForAVideoWatchedToTheEnd) {
    const VideoCase& c = GetParam();
    // The video lasts 3 seconds in every case, so watchSeconds above or below 3 decides whether a
    // reward is due.
    network.SetBehaviour({.videoSeconds = 3, .lateRewardSeconds = c.lateRewardSeconds});
    ListenToVideo();
    video->LoadAd("video");
    Run(1);
    ASSERT_EQ(events.Take(), std::vector<std::string>{"loaded"});
    video->Show();
    EXPECT_FALSE(video->IsLoaded());  // used up
    Run(c.watchSeconds);
    EXPECT_EQ(network.Display().fullScreen, OfflineAdDisplay::FullScreen::Rewarded);
    // Unlike the interstitial, a video can be closed while it is still playing: one case gets here
    // after 1 of its 3 seconds.
    EXPECT_TRUE(network.Display().closeEnabled);
    ASSERT_TRUE(network.PressClose());
    Run(0);
    EXPECT_EQ(events.Take(), c.atClose);
    Run(c.afterCloseSeconds);
    // For the cases without a late reward this list is empty, which shows that nothing trails in
    // after the close.
    EXPECT_EQ(events.Take(), c.afterClose);
    EXPECT_TRUE(events.allOffMainThread());
}

// Watching for 3.1 seconds passes the end of the video and 2.5 does not, so the second case gets
// only "closed". In the third the reward is 1.5 seconds late and the 1.6 seconds after the close
// are enough to see it. The last shows that a late reward is not owed for a video closed early.
// GoogleTest uses the names in the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedVideoTest,
    ::testing::Values(VideoCase{"WatchedToTheEnd", std::nullopt, 3.1f, 5, {"completed", "rewarded", "closed"}, {}},
                      VideoCase{"ClosedEarly", std::nullopt, 2.5f, 5, {"closed"}, {}},
                      VideoCase{"LateReward", 1.5f, 3.1f, 1.6f, {"closed"}, {"completed", "rewarded"}},
                      VideoCase{"LateRewardButClosedEarly", 1.5f, 1, 5, {"closed"}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(OfflineAdNetworkTest, OffGrantsAVideoAtOnceAndFillsNoBannerOrInterstitial) {
    network.SetBehaviour({.off = true});
    ListenToVideo();
    auto banner = network.CreateBanner("banner");
    events.Listen(banner->OnAdFailedToLoad, "banner failed");
    banner->LoadAd();
    video->LoadAd("video");
    Run(1);
    // With ads off the video still reports a load, so a caller that waits for one can go on to
    // show it.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"banner failed", "loaded"}));
    video->Show();
    // No time passes here: the reward and the close follow from Show() alone, and no full-screen
    // ad is left on display.
    Run(0);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"completed", "rewarded", "closed"}));
    EXPECT_EQ(network.Display().fullScreen, OfflineAdDisplay::FullScreen::None);
}

TEST_F(OfflineAdNetworkTest, AdObjectsOutlivingTheNetworkDoNothing) {
    auto owned = std::make_unique<OfflineAdNetwork>();
    auto banner = owned->CreateBanner("banner");
    auto interstitial = owned->CreateInterstitial("unit");
    auto shared = owned->RewardBasedVideo();
    // The ad objects are still held after this, so every call below has to cope with a network
    // that is gone.
    owned.reset();
    banner->LoadAd();
    interstitial->LoadAd();
    interstitial->Show();
    shared->LoadAd("video");
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(shared->IsLoaded());
}

// Behaviour changes from the driver and the settings file.
struct BehaviourCase {
    const char* json;
    const char* error;  // nullptr: accepted
};

TEST(OfflineAdBehaviourTest, ApplyAcceptsAnySubsetAndRefusesBadMembersWhole) {
    // Types are strict: 1 is no boolean, "1" is no number, and null is accepted only for
    // lateRewardSeconds, where it stands for no delay.
    const BehaviourCase cases[] = {
        {R"({"fill":false})", nullptr},
        {R"({"videoSeconds":2.5,"lateRewardSeconds":1,"off":true})", nullptr},
        {R"({"lateRewardSeconds":null})", nullptr},
        {R"({"fill":1})", "fill must be true or false"},
        {R"({"videoSeconds":-1})", "videoSeconds must be a number from 0 to 600"},
        {R"({"loadSeconds":"1"})", "loadSeconds must be a number from 0 to 600"},
        {R"({"lateRewardSeconds":true})", "lateRewardSeconds must be a number from 0 to 600, or null"},
        {R"({"fill":false,"speed":2})",
         "unknown member \"speed\" (known: fill, loadSeconds, videoSeconds, lateRewardSeconds, off)"},
        {R"([true])", "the ad behaviour must be a JSON object"},
    };
    for (const BehaviourCase& c : cases) {
        OfflineAdBehaviour behaviour;
        const std::optional<std::string> error = behaviour.Apply(nlohmann::json::parse(c.json));
        if (c.error) {
            EXPECT_EQ(error, std::string(c.error)) << c.json;
            // In the case with "speed" the valid "fill":false comes in the same object, so
            // equality with the defaults shows that nothing is applied when one member is bad.
            EXPECT_EQ(behaviour.ToJson(), OfflineAdBehaviour{}.ToJson()) << c.json << " changed the behaviour";
        } else {
            EXPECT_EQ(error, std::nullopt) << c.json;
        }
    }
    OfflineAdBehaviour behaviour;
    // Picks the second entry by position, so reordering the table changes what is tested here.
    // That entry does not mention fill, which must keep its default of true.
    ASSERT_EQ(behaviour.Apply(nlohmann::json::parse(cases[1].json)), std::nullopt);
    EXPECT_EQ(behaviour.videoSeconds, 2.5f);
    EXPECT_EQ(behaviour.lateRewardSeconds, 1.0f);
    EXPECT_TRUE(behaviour.off);
    EXPECT_TRUE(behaviour.fill);
}

using OfflineAdSettingsFileTest = PlatformTest;

TEST_F(OfflineAdSettingsFileTest, ThePlayersFileSetsTheBehaviourAndABadOneNamesTheFileAndMember) {
    EXPECT_EQ(OfflineServices::AdBehaviour(folder).ToJson(), OfflineAdBehaviour{}.ToJson());  // no file
    const auto file = folder / OfflineAdBehaviour::kFileName;
    std::ofstream(file) << R"({"fill":false,"videoSeconds":3})";
    const OfflineAdBehaviour read = OfflineServices::AdBehaviour(folder);
    EXPECT_FALSE(read.fill);
    EXPECT_EQ(read.videoSeconds, 3.0f);

    // Opening the stream truncates the file, so this text replaces the valid settings written
    // above.
    std::ofstream(file) << R"({"videoSeconds":"long"})";
    // Every call reads the file afresh: the values accepted a moment ago do not survive a bad
    // file.
    EXPECT_EQ(OfflineServices::AdBehaviour(folder).ToJson(), OfflineAdBehaviour{}.ToJson());
    EXPECT_NE(LoggedText().find("Offline ads keep their defaults: " + file.string() +
                                ": videoSeconds must be a number from 0 to 600"),
              std::string::npos)
        << LoggedText();
    std::ofstream(file) << "{";
    OfflineServices::AdBehaviour(folder);
    EXPECT_NE(LoggedText().find(file.string() + ": not JSON"), std::string::npos) << LoggedText();
}

// A folder or a FIFO at the file's name is no behaviour: the defaults stay, one line names it, and
// nothing waits on the FIFO or stops the start.
TEST_F(OfflineAdSettingsFileTest, AFolderOrAFifoAtTheFilesNameIsSkippedWithOneLine) {
    const auto file = folder / OfflineAdBehaviour::kFileName;
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* kind;
    };
    // Each entry builds its object only when the loop calls it, since both use the same path. An
    // ASSERT inside a lambda leaves just the lambda, so a failed mkfifo is reported but does not
    // end the test.
    const Case cases[] = {
        {"folder", [&] { std::filesystem::create_directories(file / "inside"); }, "a folder"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass leaves a folder with another inside it, which needs a recursive removal
        // before the FIFO can take its name.
        std::filesystem::remove_all(file);
        c.make();
        const uint64_t mark = Log::NextIndex();
        OfflineAdBehaviour read;
        // Differs from the default on purpose, so the comparison below passes only if the result
        // of the call was really assigned.
        read.fill = false;
        // Opening a FIFO for reading normally blocks until a writer appears, so the call runs
        // under a watchdog that tells whether it waited.
        EXPECT_TRUE(ReturnsWithoutWaitingOn(file, [&] { read = OfflineServices::AdBehaviour(folder); }));
        EXPECT_EQ(read.ToJson(), OfflineAdBehaviour{}.ToJson());
        const auto lines = Log::LinesSince(mark);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "Offline ads keep their defaults: " + file.string() + " is " + c.kind +
                                     ", not a regular file");
    }
}

}  // namespace
}  // namespace nf::test
