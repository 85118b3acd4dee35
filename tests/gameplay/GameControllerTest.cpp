/*
 * Plays the Game screen from loading to winning and checks what the controller shows, saves,
 * reports and loads next. The set-up serves templates, services and sounds from memory; each test
 * serves a small stage, calls LoadGame, and drives the level with touches and frames. The fixture
 * caches the controller, player and laser head only after the screen is placed, so LoadGame has to
 * come before any use of them. Other screens are represented by a recorder whose static list shows
 * which scene was opened and with what data.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameplayFixture.h"
#include "RecordingPainter.h"
#include "audio/AudioManager.h"
#include "data/Const.h"
#include "data/ReferenceManager.h"
#include "data/SawMaterialData.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/DriverState.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelSetupError.h"
#include "gameplay/LevelStateSection.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"

namespace nf::test {

// A screen that keeps the data object it was activated with.
class RecordingScreen final : public Controller {
    NF_COMPONENT(RecordingScreen)
public:
    // Exposing the scene name as a field lets one class serve as any screen, with the template
    // deciding which.
    void Fields(FieldVisitor& v) override { v.Field("scene", scene); }
    std::string SceneName() const override { return scene; }
    void OnActive(std::any data) override { activations.push_back({scene, std::move(data)}); }

    struct Activation {
        std::string scene;
        std::any data;
    };
    // Static, so records survive the screen that made them. They would also survive into the next
    // test, which is why both SetUp and TearDown clear them.
    static inline std::vector<Activation> activations;
    std::string scene;
};
// Makes the type name usable in the JSON that ServeScreen writes.
NF_REGISTER_COMPONENT(RecordingScreen)

namespace {

constexpr const char* kStage1 = "Series_Main/Collection_1/Stage 1";
const Color kKeyOff{0.726f, 0.726f, 0.726f, 0.275f};

// One edge to cut from (0, 0) to (2, 0), optionally with the key halfway.
TestStage OneEdge(bool withKey = false) {
    // The second list holds pairs of indices into the first, so {0, 1} joins the two points.
    TestStage stage({{0, 0}, {2, 0}}, {{0, 1}});
    if (withKey) stage.key = Vector2(1, 0);
    return stage;
}

class GameControllerTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        RecordingScreen::activations.clear();
        ServeTemplate("Game.json", "Scenes/Game");
        ServeTemplate("KeyIcon.json", "Tests/KeyIcon");
        ServeTemplate("Character.json", "Characters/Character 1");
        auto services = ServeTemplate("Services.json", "Tests/Services");
        ASSERT_NE(services, nullptr);
        // The services must be in the world before ReferenceManager::instance is used a few steps
        // further on.
        ASSERT_NE(Instantiate(*services, nullptr, world()), nullptr);
        raw = std::make_shared<Material>("Lit");
        raw->mainTexture = std::make_shared<Texture2D>(4, 4);
        auto saw = std::make_shared<SawMaterialData>();
        saw->sawColor = Color(1, 0, 0, 1);
        saw->rawMaterial = raw;
        // With a single entry in the list, the colour and material of the placed stage are known
        // in advance.
        ReferenceManager::instance->sawMaterialData = {saw};
        // Each clip holds 800 zero samples, so the effects are silent but still leave play records
        // for PlayedOnce to search.
        for (const char* sound : {"key_ting", "winGame"})
            Resources::Put<AudioClip>(std::string("Sounds/Sfx/") + sound,
                                      std::make_shared<AudioClip>(sound, 1, 8000, std::vector<int16_t>(800)));
    }
    // Whether the effect was started as a one-shot.
    bool PlayedOnce(const std::string& clip) {
        // Looping plays are skipped, so background sound with the same clip name would not count
        // as the effect.
        for (const AudioPlayRecord& play : host().audio().plays())
            if (play.clip == clip && play.oneShot && !play.loop) return true;
        return false;
    }
    void TearDown() override {
        // Cleared first, so data passed to a screen is released while the test's world is still
        // there.
        RecordingScreen::activations.clear();
        GameplayTest::TearDown();
    }

    // The name is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes. It serves both as the resource name and as the recorded scene.
    static void ServeScreen(const std::string& scene) {
        auto parsed = Template::ParseText(
            R"({"name": ")" + scene + R"(", "components": [{"type": "RecordingScreen", "fields": {"scene": ")" + scene +
                R"("}}]})",
            "Scenes/" + scene + ".json");
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        Resources::Put<Template>("Scenes/" + scene, parsed.value());
    }
    // Loads the Game screen and runs the frame that places it.
    void LoadGame(std::any data = {}) {
        // Load only requests the change; the frame after it places the screen, so the instances
        // are read after that frame.
        host().navigator().Load(GameController::GAME_SCENE_NAME, std::move(data));
        Frames(1);
        game = GameController::instance.Get();
        ASSERT_NE(game, nullptr);
        player = PlayerController::instance.Get();
        head = player->RayObject.Get();
    }
    template <class T>
    T* UnderGame(const std::string& path) const {
        // Paths start below the Game object itself, for example "Canvas/LoadShield".
        Transform* t = game->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    GameObject* ObjectUnderGame(const std::string& path) const {
        Transform* t = game->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Holds the finger in easy control until the level is won.
    void WinByHolding() {
        // The finger stays down when this returns; a caller that needs it up must release it.
        Press(kCentre);
        // The limit of 300 frames turns a level that cannot be won into a failure instead of an
        // endless loop.
        for (int i = 0; i < 300 && !player->isWin; ++i) Frames(1);
        ASSERT_TRUE(player->isWin);
    }

    GameController* game = nullptr;
    std::shared_ptr<Material> raw;
};

TEST_F(GameControllerTest, AFirstPlayLoadsStageOneOfMainCollectionOne) {
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    ASSERT_NE(game->stage.Get(), nullptr);
    EXPECT_EQ(game->textLevel->text, "LEVEL 1");
    EXPECT_EQ(game->m_StageId, 1);
    EXPECT_EQ(game->m_PartId, 1);
    EXPECT_EQ(SessionManager::PlayingCollection, 1);
    // Compares pointers: the controller must work on the user's own record, or parts won would
    // miss the saved data.
    EXPECT_EQ(game->collectionProgress(), User::data().main_series_progress.GetCollection(1));
    EXPECT_EQ(analytics->keys[Const::LAST_GAME_INFO], "series Main, collection 1, part 1");
    ASSERT_NE(game->Character.Get(), nullptr);
    // The character hangs from the laser head and so moves along with it.
    EXPECT_EQ(game->Character->transform().parent(), &head->transform());
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Logged(LogLevel::Error).empty()) << Logged(LogLevel::Error).front();
}

TEST_F(GameControllerTest, TheWarmUpFiresTheLaserForOneFrameBehindTheLoadShield) {
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    GameObject* beam = game->Character->m_Laser.Get();
    GameObject* shield = ObjectUnderGame("Canvas/LoadShield");
    EXPECT_TRUE(beam->activeSelf());
    Frames(1);
    // The beam is on after the loading frame and off one frame later, while the shield still
    // covers the screen.
    EXPECT_FALSE(beam->activeSelf());
    Frames(5);
    EXPECT_TRUE(shield->activeSelf());
    Frames(10);
    // The shield is still up 6 frames after loading and gone by 16.
    EXPECT_FALSE(shield->activeSelf());
}

// Colour and material come from the one saw entry made in SetUp. For the painted edge, 2 / 0.15 is
// about 13.3, so 13 whole steps plus the dab at the end itself make 14.
TEST_F(GameControllerTest, TheStageIsRecolouredAndItsEdgesPaintedWhenPlaced) {
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    Stage* placed = game->stage.Get();
    EXPECT_EQ(game->paint->color, Color(1, 0, 0, 1));
    EXPECT_EQ(placed->cube->GetComponent<MeshRenderer>()->sharedMaterial(), raw);
    EXPECT_EQ(placed->Ground->GetComponent<MeshRenderer>()->sharedMaterial(), raw);
    // Painting on the ground starts from the texture of the new material, so the stage has to be
    // recoloured before the edges are painted.
    EXPECT_EQ(placed->Ground->GetComponent<PaintableTexture>()->texture(), raw->mainTexture);
    // The cut object is inactive while the stage is set up, so it keeps its own materials.
    EXPECT_EQ(placed->CutObject->transform().Find("Shape")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(),
              nullptr);
    // An edge of length 2: dabs every 0.15 from its end.
    EXPECT_EQ(UnderGame<RecordingPainter>("DrawEdge/Recorder")->hits.size(), 14u);
}

TEST_F(GameControllerTest, WinningSavesAtOnceAndLoadsTheHubOneAndAHalfSecondsLater) {
    ServeStage(OneEdge(), kStage1);
    ServeScreen(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME);
    LoadGame();
    Frames(20);
    WinByHolding();

    // Saved before the wait: leaving the app now keeps the part.
    const auto document = nlohmann::json::parse(Preferences::Instance().GetString(User::USER_DATA));
    const auto& main = document.at("main_series_progress");
    ASSERT_TRUE(main.at("collection_progress").contains("1"));
    EXPECT_EQ(main["collection_progress"]["1"]["obtained_parts"], nlohmann::json({1}));
    EXPECT_EQ(main["current_collection_id"], 1);
    EXPECT_EQ(document["last_played_series"], 1);
    // The win is saved at once, but the events are still missing here; they are found after the
    // wait.
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(PlayedOnce("winGame"));

    Seconds(1.4f);
    EXPECT_TRUE(RecordingScreen::activations.empty());
    // 1.6 seconds in total, just past the delay of 1.5, whereas 1.4 was still too early.
    Seconds(0.2f);
    ASSERT_EQ(RecordingScreen::activations.size(), 1u);
    // The pointer form of any_cast gives null for a wrong type, so a mismatch fails the next check
    // instead of throwing.
    const auto* data = std::any_cast<ShowCollectionSceneData>(&RecordingScreen::activations[0].data);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isShowFlyAnim);
    // The hub receives the same progress object that the user data holds, with the new part
    // already in it.
    EXPECT_EQ(data->collectionProgress, User::data().main_series_progress.GetCollection(1));

    using Event = RecordingAnalytics::Event;
    EXPECT_EQ(analytics->events, (std::vector<Event>{{"game_event_release", "win_MAIN", "1"},
                                                     {"game_event_release", "win_collection_MAIN", "1_1"}}));
    EXPECT_EQ(social->events, (std::vector<RecordingSocial::AppEvent>{{"win_MAIN1", 1.0f}}));
}

TEST_F(GameControllerTest, ADailyWinIsRecordedAndLoggedUnderTheDailySeries) {
    // Without an open daily collection the controller would switch to the main series and this
    // test would play the wrong stage.
    User::data().available_daily_collection = 1;
    ServeStage(OneEdge(), "Series_Daily/Collection_1/Stage 1");
    ServeScreen(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME);
    // LoadGame is called without data, so the series and collection are taken from the session and
    // must be set first.
    SessionManager::PlayingSeries = SeriesType::Daily;
    SessionManager::PlayingCollection = 1;
    LoadGame();
    EXPECT_EQ(analytics->keys[Const::LAST_GAME_INFO], "series Daily, collection 1, part 1");
    Frames(20);
    WinByHolding();
    Seconds(1.6f);

    const auto document = nlohmann::json::parse(Preferences::Instance().GetString(User::USER_DATA));
    // The saved number for the daily series is 2; a main win stores 1.
    EXPECT_EQ(document["last_played_series"], 2);
    EXPECT_EQ(document["daily_series_progress"]["collection_progress"]["1"]["obtained_parts"], nlohmann::json({1}));
    using Event = RecordingAnalytics::Event;
    EXPECT_EQ(analytics->events, (std::vector<Event>{{"game_event_release", "win_DAILY", "1"},
                                                     {"game_event_release", "win_collection_DAILY", "1_1"}}));
    EXPECT_EQ(social->events, (std::vector<RecordingSocial::AppEvent>{{"win_DAILY1", 1.0f}}));
}

TEST_F(GameControllerTest, WithoutTheHubTheScreenChangeFailsWithAClearError) {
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    // The hub was not served, so the delayed load has no template to find.
    WinByHolding();
    Seconds(1.6f);
    const auto errors = Logged(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // rfind with start 0 can match only at the beginning, so this tests a prefix and accepts
    // whatever detail follows.
    EXPECT_EQ(errors.back().rfind("Scene not found: Scenes/ShowCollection.json", 0), 0u) << errors.back();
    // The failed change leaves the player on the Game screen, and the win stays recorded.
    EXPECT_EQ(host().navigator().stack(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(User::data().main_series_progress.GetCollection(1)->obtained_parts, (std::vector<int>{1}));
}

struct SeriesCase {
    const char* name;
    int dailyOpen;           // available_daily_collection
    bool dailyAllComplete;
    bool mainFirstComplete;  // main collection 1 has every part and is painted
    const char* stagePath;
    const char* levelText;
    SeriesType playingAfter;
    // Whether the switch to the main series must be announced in the info log.
    bool fellBack;
    // Makes the test framework print the case's name instead of its raw bytes.
    friend void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }
};

class DailyFallbackTest : public GameControllerTest, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(DailyFallbackTest, ADailyCollectionThatIsNotOpenOrFinishedFallsBackToTheMainSeries) {
    const SeriesCase& c = GetParam();
    UserData& user = User::data();
    if (c.dailyAllComplete) user.HackComplete(SeriesType::Daily);
    // Set after HackComplete, so the case's own value stands whatever that call changes.
    user.available_daily_collection = c.dailyOpen;
    if (c.mainFirstComplete) {
        auto first = user.main_series_progress.GetCollection(1);
        for (int part = 1; part <= 3; ++part) first->AddCollectionPart(part);
        first->SetPaintComplete();
    }
    for (const char* path : {"Series_Main/Collection_1/Stage 1", "Series_Main/Collection_2/Stage 1",
                             "Series_Daily/Collection_1/Stage 1"}) {
        TestStage layout = OneEdge();
        // Naming each stage after its path lets the test read from the placed object which one was
        // chosen.
        layout.name = path;
        ServeStage(layout, path);
    }
    SessionManager::PlayingSeries = SeriesType::Daily;
    SessionManager::PlayingCollection = 1;
    LoadGame();
    // The stage is dereferenced next, so a failed load has to end the test here.
    ASSERT_NE(game->stage.Get(), nullptr);
    EXPECT_EQ(game->stage->gameObject().name, c.stagePath);
    EXPECT_EQ(game->textLevel->text, c.levelText);
    EXPECT_EQ(SessionManager::PlayingSeries, c.playingAfter);
    const auto info = Logged(LogLevel::Info);
    const bool logged =
        std::find(info.begin(), info.end(), "Next day not open yet, switched to main series") != info.end();
    EXPECT_EQ(logged, c.fellBack);
}

// The last case reaches LEVEL 4 because the finished first collection counts for three stages and
// the next one follows: 3 + 1. The third case has all six daily collections open but finished, so
// being open is not enough to stay in the daily series.
INSTANTIATE_TEST_SUITE_P(
    Series, DailyFallbackTest,
    ::testing::Values(
        SeriesCase{"DailyOpen", 1, false, false, "Series_Daily/Collection_1/Stage 1", "LEVEL 1", SeriesType::Daily, false},
        SeriesCase{"DailyNotOpenYet", 0, false, false, "Series_Main/Collection_1/Stage 1", "LEVEL 1", SeriesType::Main,
                   true},
        SeriesCase{"DailyAllComplete", 6, true, false, "Series_Main/Collection_1/Stage 1", "LEVEL 1", SeriesType::Main,
                   true},
        SeriesCase{"FallbackPastACompletedFirstMainCollection", 0, false, true, "Series_Main/Collection_2/Stage 1",
                   "LEVEL 4", SeriesType::Main, true}),
    [](const ::testing::TestParamInfo<SeriesCase>& testInfo) { return std::string(testInfo.param.name); });

struct KeyCase {
    const char* name;
    int keysHeld;
    // Never more than three: a pick-up with three keys held leaves the count as it is.
    int keysAfter;
    int slot;  // the slot the icon flies to
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyPickUpTest : public GameControllerTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyPickUpTest, TheKeyIsCollectedOnceAndItsIconFliesToTheSlot) {
    const KeyCase& c = GetParam();
    UserData& user = User::data();
    user.keys = c.keysHeld;
    // Ids from 100 up cannot be mistaken for 1, the id this stage's key is recorded under.
    for (int k = 0; k < c.keysHeld; ++k) user.obtained_keys.push_back(100 + k);
    ServeStage(OneEdge(true), kStage1);
    LoadGame();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(game->keys[static_cast<std::size_t>(k)]->color, k < c.keysHeld ? Color::White() : kKeyOff) << k;
    Frames(1);
    // Makes sure the key is there before the cut, so its absence afterwards means that it was
    // taken.
    ASSERT_NE(game->stage->transform().Find("Key"), nullptr);

    Press(kCentre);
    // Ends as soon as the key is gone, or after 60 frames, so a key that is never reached fails
    // the next check.
    for (int i = 0; i < 60 && game->stage->transform().Find("Key"); ++i) Frames(1);
    EXPECT_EQ(game->stage->transform().Find("Key"), nullptr);
    EXPECT_EQ(user.keys, c.keysAfter);
    const auto expectedKeys = static_cast<std::size_t>(std::min(c.keysHeld + 1, 3));
    EXPECT_EQ(user.obtained_keys.size(), expectedKeys);
    // Both sides are compared as truth values. With fewer than three keys the newest id is 1; with
    // three held nothing is added and the last one stays 102.
    EXPECT_EQ(c.keysHeld < 3, user.obtained_keys.back() == 1);
    EXPECT_TRUE(PlayedOnce("key_ting"));

    Transform* icon = game->transform().Find("Canvas/KeyIcon");
    ASSERT_NE(icon, nullptr);
    // Gives the icon time to finish its flight before its position is compared with the slot.
    Seconds(1.1f);
    const Vector3 slot = game->keys[static_cast<std::size_t>(c.slot)]->transform().position();
    EXPECT_NEAR(icon->position().x, slot.x, 1e-3f);
    EXPECT_NEAR(icon->position().y, slot.y, 1e-3f);
    // Only the one key object existed, and it was taken in the same contact.
    EXPECT_EQ(game->transform().Find("Canvas")->childCount(), 8);
}

// The icon flies to the first empty slot, so with 0 keys it is slot 0 and with 2 keys slot 2. With
// all three filled it goes to the last one.
INSTANTIATE_TEST_SUITE_P(Keys, KeyPickUpTest,
                         ::testing::Values(KeyCase{"FirstKey", 0, 1, 0}, KeyCase{"ThirdKey", 2, 3, 2},
                                           KeyCase{"WithThreeKeysHeld", 3, 3, 2}),
                         [](const ::testing::TestParamInfo<KeyCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GameControllerTest, AKeyCollectedInAnEarlierPlayIsNotShown) {
    // Id 1 is the key of this stage, so the stage must come up without it.
    User::data().obtained_keys = {1};
    ServeStage(OneEdge(true), kStage1);
    LoadGame();
    Frames(2);
    EXPECT_EQ(game->stage->transform().Find("Key"), nullptr);
}

TEST_F(GameControllerTest, TheProgressDisplayShowsTheTruncatedPercentage) {
    ServeStage(TestStage({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 1}, {1, 2}, {2, 3}}), kStage1);
    LoadGame();
    Press(kCentre);
    // Stops at the first finished edge; the release right after it keeps the laser from going on
    // to the second.
    for (int i = 0; i < 100 && player->NumEdgeDone == 0; ++i) Frames(1);
    Release(kCentre);
    // One of three edges is 33.33 percent, and the fraction is cut off.
    EXPECT_EQ(game->ProcessText->text, "33");
    Seconds(0.3f);
    // The bar moves to its value over a short time, hence the wait. It shows the truncated 0.33; a
    // plain third, 0.3333, would miss the tolerance.
    EXPECT_NEAR(game->ProcessSlider->value(), 0.33f, 1e-5f);
    EXPECT_EQ(game->displayProcessValue, 33);
}

TEST_F(GameControllerTest, TheModeToggleFollowsAndStoresThePreference) {
    // Written before loading, because the controller sets the toggle from the preference while it
    // sets up.
    Preferences::Instance().SetInt(Const::TOGGLE_MODE, 0);
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    Frames(1);
    EXPECT_FALSE(game->ToggleMode->isOn());
    EXPECT_FALSE(player->isEasyControl);

    game->ToggleMode->SetIsOn(true);
    // No frame is run in between: the toggle's listener stores the preference and switches the
    // player within the call.
    EXPECT_EQ(Preferences::Instance().GetInt(Const::TOGGLE_MODE), 1);
    EXPECT_TRUE(player->isEasyControl);
    game->ToggleMode->SetIsOn(false);
    EXPECT_EQ(Preferences::Instance().GetInt(Const::TOGGLE_MODE), 0);
    EXPECT_FALSE(player->isEasyControl);
}

TEST_F(GameControllerTest, TheSettingsButtonPausesTheLaserAndSettingsApplyOnResume) {
    ServeStage(OneEdge(), kStage1);
    ServeScreen("Settings");
    LoadGame();
    Frames(1);
    EXPECT_TRUE(game->isVibrate);
    EXPECT_TRUE(game->IsSound);

    game->settingsButton->onClick.Invoke();
    // The laser is paused within the click itself, while the Settings screen takes one more frame
    // to appear.
    EXPECT_FALSE(player->isPlay);
    Frames(1);
    EXPECT_EQ(host().navigator().stack(), (std::vector<std::string>{"Game", "Settings"}));

    Preferences::Instance().SetInt(Const::PREF_VIBRATE, 0);
    AudioManager::SetSfxVolume(0);
    EXPECT_TRUE(game->isVibrate);  // read again only when the settings close
    // Called directly, in place of closing the settings, to make the controller read both
    // preferences again.
    game->OnResumeGame();
    EXPECT_FALSE(game->isVibrate);
    EXPECT_FALSE(game->IsSound);
}

TEST_F(GameControllerTest, AMissingStageIsReportedAndStopsTheSetUpBeforeTheModeToggle) {
    // A collection passed as data decides what is played. No stage is served for number 99, so the
    // lookup comes back empty.
    LoadGame(std::make_shared<CollectionProgress>(99, SeriesType::Main));
    EXPECT_EQ(game->stage.Get(), nullptr);
    EXPECT_FALSE(game->ToggleMode->isOn());  // the set-up stopped before the mode toggle
    // The game info is stored before the failure, so it names the level that could not be loaded.
    EXPECT_EQ(analytics->keys[Const::LAST_GAME_INFO], "series Main, collection 99, part 1");
    const std::string expected =
        "stagePrefab , path: Series_Main/Collection_99/Stage 1. characterModel Characters/Character 1.json, "
        "current_character_id: 1. characterParent LaserHead.";
    const auto errors = Logged(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // During loading the error is caught and logged behind the method's name; called directly
    // below, Init throws the bare text.
    EXPECT_EQ(errors.back(), "GameController.Init: " + expected);
    try {
        game->Init();
        // Reached only if Init returns normally, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "Init did not raise";
    } catch (const LevelSetupError& e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
}

TEST_F(GameControllerTest, AMissingCharacterModelIsReportedButTheStageIsPlayable) {
    ReferenceManager::instance->gameObject().SetActive(false);
    // Character models are looked up through this object, so removing it makes the lookup fail.
    // The frame after it lets the removal take effect before the Game loads.
    world().Destroy(&ReferenceManager::instance->gameObject());
    Frames(1);
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    EXPECT_NE(game->stage.Get(), nullptr);
    EXPECT_EQ(game->Character.Get(), nullptr);
    const auto errors = Logged(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // Nothing stands between "characterModel" and the comma, because there was no model to name.
    EXPECT_NE(errors.back().find("characterModel , current_character_id: 1."), std::string::npos) << errors.back();
    Frames(1);
    WinByHolding();
}

TEST_F(GameControllerTest, AStaleCharacterIdPlaysTheLevelWithTheStartingCharacter) {
    User::data().current_character_id = 99;
    ServeStage(OneEdge(), kStage1);
    LoadGame();
    ASSERT_NE(game->Character.Get(), nullptr);
    const auto errors = Logged(LogLevel::Error);
    // Exactly one entry: the fallback to character 1 must succeed without reporting anything more.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Current character id not exist 99, using character 1");
}

TEST_F(GameControllerTest, TheDriverSeesTheLevelWithScreenPointsToSteerBy) {
    ServeStage(OneEdge(), kStage1);
    ServeScreen("Elsewhere");
    LoadGame();
    Frames(1);
    nlohmann::json state;
    DriverState::Of(world()).Fill(state);
    ASSERT_TRUE(state.contains(LevelStateSection::kName));
    const auto& section = state[LevelStateSection::kName];
    EXPECT_EQ(section["textLevel"], "LEVEL 1");
    EXPECT_EQ(section["stage"], "Series_Main/Collection_1/Stage 1");
    EXPECT_EQ(section["m_StageId"], 1);
    EXPECT_EQ(section["m_PartId"], 1);
    EXPECT_EQ(section["isWin"], false);
    ASSERT_EQ(section["waypoints"].size(), 2u);
    // The camera looks down on the board, 240 pixels per unit, the origin in the middle of the screen.
    EXPECT_NEAR(section["waypoints"][1]["screen"][0].get<float>(), 1020, 0.5f);
    EXPECT_NEAR(section["waypoints"][1]["screen"][1].get<float>(), 960, 0.5f);
    ASSERT_EQ(section["edges"].size(), 1u);
    EXPECT_EQ(section["edges"][0]["start"], 0);
    EXPECT_EQ(section["edges"][0]["end"], 1);
    // Already true before any cutting, while passCount is 0, so a driver cannot read it as a sign
    // that the edge is done.
    EXPECT_EQ(section["edges"][0]["isEdgeWin"], true);
    EXPECT_EQ(section["edges"][0]["passCount"], 0);
    EXPECT_EQ(section["currentWaypoint"], 0);
    ASSERT_TRUE(section["laser"].is_array());
    // The laser starts over the first waypoint, so both project to the same screen x.
    EXPECT_NEAR(section["laser"][0].get<float>(), section["waypoints"][0]["screen"][0].get<float>(), 0.5f);

    host().navigator().Load("Elsewhere");
    Frames(1);
    nlohmann::json later;
    DriverState::Of(world()).Fill(later);
    // The section must go with the level, or a driver would steer by waypoints that no longer
    // exist.
    EXPECT_FALSE(later.contains(LevelStateSection::kName));
}

}  // namespace
}  // namespace nf::test
