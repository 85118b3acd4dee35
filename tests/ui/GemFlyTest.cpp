/*
 * Gem icons are launched from a spawn point towards a counter and the world is stepped frame by
 * frame, to check when their gems are credited. The balance starts at 40 and is read in up to
 * three places: the user data in memory, the saved preferences and the counter's label. SetUp
 * stores the icon template and the pulse clip before it places the manager and the hub that refer
 * to them. Tests then launch icons, let game time pass or destroy objects, and compare the
 * balances.
 */
#include <nlohmann/json.hpp>

#include "../data/ReferenceManagerTestSupport.h"
#include "data/GemFlight.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Text.h"
#include "ui/GemBoard.h"

namespace nf::test {
namespace {

// Spawn and Board are siblings, so the spawn point can be destroyed while the counter stays. The
// animation does not play by itself, so a playing pulse means something started it.
constexpr const char* kHub = R"({
  "name": "Hub",
  "children": [
    { "name": "Spawn", "transform": { "position": [0, -400, 0] } },
    { "name": "Board", "transform": { "position": [300, 800, 0] },
      "components": [
        { "type": "GemBoard", "fields": { "m_GemText": "Board/Count", "m_GemAnimation": "Board" } },
        { "type": "Animation", "fields": { "clip": "Animations/GemPulse", "playAutomatically": false } } ],
      "children": [ { "name": "Count", "components": [ { "type": "Text" } ] } ] }
  ] })";

// A persistent reference manager with a gem icon template, and a hub screen with a spawn point and a
// gem counter, in a world at 60 frames per second.
class GemFlyTest : public ReferenceManagerFixture {
protected:
    // The balance is set before the first frame, so the board starts out showing 40.
    void SetUp() override {
        ReferenceManagerFixture::SetUp();
        Resources::Put<Template>("Prefabs/GemIcon", Parse(R"({"name": "GemIcon"})", "Prefabs/GemIcon.json"));
        std::string error;
        auto pulse = AnimationClip::ParseText(
            R"({"wrapMode": "ClampForever", "curves": [{"path": "", "property": "scale",
                "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [1.2, 1.2, 1.2]}]}]})",
            "Animations/GemPulse.json", error);
        ASSERT_NE(pulse, nullptr) << error;
        Resources::Put<AnimationClip>("Animations/GemPulse", pulse);
        refs = &PlaceManager(R"({"m_GemItemPrefab": "Prefabs/GemIcon"})");
        hub = Place(kHub);
        spawn = &world.Find("Spawn")->transform();
        board = world.Find("Board")->GetComponent<GemBoard>();
        User::data().gems = 40;
        User::Save();
        world.Frame();  // the board's first frame
    }

    // Each call launches one icon worth `amountPerGem`, so ten icons of 10 add 100 gems in all.
    void Launch(int icons, int randomPosition, int amountPerGem) {
        for (int i = 0; i < icons; ++i) refs->GemFlyAnimation(spawn, board, randomPosition, amountPerGem);
    }
    // Runs until game time has advanced far enough, with a cap on frames so that stopped time
    // fails the test instead of hanging it: 1.28 s allows 76 + 60 = 136 frames. The small
    // tolerance keeps rounding in the summed frame times from costing an extra frame.
    void Seconds(float seconds) {
        const float end = world.time().time + seconds;
        const int frames = static_cast<int>(seconds * 60) + 60;  // game time stands still at time scale 0
        for (int i = 0; i < frames && world.time().time < end - 1e-4f; ++i) world.Frame();
        ASSERT_GE(world.time().time, end - 1e-4f) << "game time does not run";
    }
    // Parses the stored text at each call, so it shows what was really saved and not the balance
    // in memory.
    static int SavedGems() {
        return nlohmann::json::parse(Preferences::Instance().GetString("USER_DATA"))["gems"].get<int>();
    }
    std::string Shown() const { return world.Find("Count")->GetComponent<Text>()->text; }
    std::vector<GemFlight*> Flights() const { return world.FindObjectsOfType<GemFlight>(); }

    ReferenceManager* refs = nullptr;
    GameObject* hub = nullptr;
    Transform* spawn = nullptr;
    GemBoard* board = nullptr;
};

TEST_F(GemFlyTest, EachIconCreditsAndSavesItsGemsWhenItLandsBetween1_3And1_7Seconds) {
    EXPECT_EQ(Shown(), "40");
    Launch(10, 110, 10);  // a bonus of 100 gems
    EXPECT_EQ(Flights().size(), 10u);

    // Just short of the earliest landing at 1.3 s. The 30 frames that follow last half a second
    // and end near 1.78 s, past the latest landing at 1.7 s.
    Seconds(1.28f);
    EXPECT_EQ(User::data().gems, 40);
    int landings = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const int before = User::data().gems;
        world.Frame();
        // Counts frames in which the balance changed. Icons that land in the same frame count
        // once, so the total may be below ten.
        if (User::data().gems != before) ++landings;
        EXPECT_EQ(SavedGems(), User::data().gems);  // saved at each arrival
        EXPECT_EQ(Shown(), std::to_string(User::data().gems));
    }
    EXPECT_EQ(User::data().gems, 140);
    EXPECT_GT(landings, 1);  // one by one, not all at once
    EXPECT_TRUE(Flights().empty());
}

TEST_F(GemFlyTest, TheCounterPulsesWhenAGemLandsButNotAtItsFirstFrame) {
    const Animation* pulse = world.Find("Board")->GetComponent<Animation>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_FALSE(pulse->isPlaying());
    Launch(1, 110, 10);
    Seconds(1.2f);
    EXPECT_FALSE(pulse->isPlaying()) << "still in flight";
    // This ends at about 1.8 s, when the landing may be 0.5 s past and the 0.2 s clip over;
    // ClampForever holds it on its last key, so it still counts as playing.
    Seconds(0.6f);
    EXPECT_EQ(User::data().gems, 50);
    EXPECT_TRUE(pulse->isPlaying());
}

TEST_F(GemFlyTest, IconsBurstToIntegerOffsetsBelowTheRandomPosition) {
    // 55 gives whole offsets from -55 to 54, the upper bound being left out. With 200 icons and
    // two axes there are 400 values, enough to come near both ends.
    Launch(200, 55, 5);
    Seconds(0.25f);  // burst over, flights not started (they wait at least 0.1 s)
    float lowest = 0, highest = 0;
    for (GemFlight* flight : Flights()) {
        const Vector3 p = flight->transform().localPosition();
        for (float v : {p.x, p.y}) {
            EXPECT_EQ(v, std::floor(v));
            EXPECT_GE(v, -55);
            EXPECT_LE(v, 54);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        EXPECT_EQ(p.z, 0);
    }
    EXPECT_LT(lowest, -40);
    EXPECT_GT(highest, 40);
}

TEST_F(GemFlyTest, GemsInFlightWhenTheScreenIsLeftAreStillCreditedAndSaved) {
    Launch(5, 110, 10);
    Seconds(0.5f);
    EXPECT_EQ(User::data().gems, 40);

    // The balance is checked with no frame in between, so the credit has to happen during the
    // destruction itself.
    world.DestroyScreenObjects();  // the hub goes with its icons and its counter
    EXPECT_EQ(User::data().gems, 90);
    EXPECT_EQ(SavedGems(), 90);
    EXPECT_TRUE(refs->IsAlive());
    // Runs past every landing time, to show that no gem is credited a second time.
    Seconds(2);
    EXPECT_EQ(User::data().gems, 90);
}

TEST_F(GemFlyTest, IconsDestroyedAfterSomeLandedCreditEachGemOnce) {
    Launch(10, 110, 10);
    // Halfway through the landing window, so some icons are down and others still fly; the two
    // bounds below make sure of that mix, without which the test would show nothing.
    Seconds(1.5f);
    const int landed = User::data().gems;
    EXPECT_GT(landed, 40);
    EXPECT_LT(landed, 140);

    world.Destroy(&spawn->gameObject());  // only the icons' parent
    world.Frame();
    EXPECT_EQ(User::data().gems, 140);
    EXPECT_EQ(Shown(), "140");  // the counter stayed and shows them
    Seconds(1);
    EXPECT_EQ(User::data().gems, 140);
    EXPECT_EQ(SavedGems(), 140);
}

TEST_F(GemFlyTest, WithoutAGemIconTheGemsAreCreditedAtOnce) {
    // The manager from SetUp has an icon template, so it is dropped and one without the field
    // takes its place; `refs` is not used after this.
    ReferenceManager::ResetForTests();
    ReferenceManager& bare = PlaceManager("{}");
    bare.GemFlyAnimation(spawn, board, 110, 10);
    // No frame has run since the call, so the credit, the save and the label all have to change
    // within it.
    EXPECT_EQ(User::data().gems, 50);
    EXPECT_EQ(SavedGems(), 50);
    EXPECT_EQ(Shown(), "50");
    EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace nf::test
