/*
 * Runs a ScreenNavigator in a simulated world and checks which screen callbacks it makes, in which
 * order and in which frame. Each TestScreen appends a line to one shared list; a test issues a
 * request, steps the world a counted number of frames and compares the list, the navigator's stack
 * and the objects left in the world. Requests take effect only once a frame runs, so frames must
 * follow a request before its result can be seen. The list and the test hook are static and
 * outlive a test, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace nf {
namespace {

using Strings = std::vector<std::string>;

// A function-local static is created on first use and then shared by the whole process, so it
// keeps the lines of earlier tests until it is cleared.
Strings& Calls() {
    static Strings calls;
    return calls;
}

struct SceneData {
    bool isShowFlyAnim = false;
    int collection = 0;
};

// The pointer form of any_cast gives null on a mismatch instead of throwing, so the types can be
// tried in turn. The match is exact: text has to be stored as std::string, since a const char*
// would end up as "?".
std::string Describe(const std::any& data) {
    if (!data.has_value()) return "none";
    if (auto* i = std::any_cast<int>(&data)) return std::to_string(*i);
    if (auto* s = std::any_cast<std::string>(&data)) return *s;
    if (auto* d = std::any_cast<SceneData>(&data))
        return std::string("SceneData(") + (d->isShowFlyAnim ? "true" : "false") + ", " +
               std::to_string(d->collection) + ")";
    return "?";
}

// A screen controller that writes "<scene>:<callback>" for every callback; `hook` lets a test act in one.
class TestScreen : public Controller {
    NF_COMPONENT(TestScreen)
public:
    // No test assigns these members in code; the names given here let the scene data set each
    // screen's name, animation times and back-key handling.
    void Fields(FieldVisitor& v) override {
        v.Field("scene", scene);
        v.Field("showSeconds", showSeconds);
        v.Field("hideSeconds", hideSeconds);
        v.Field("handlesBack", handlesBack);
    }
    std::string SceneName() const override { return scene; }
    void OnActive(std::any data) override { Record("OnActive(" + Describe(data) + ")"); }
    void OnReFocus() override { Record("OnReFocus"); }
    void OnShown() override { Record("OnShown"); }
    void OnHidden() override { Record("OnHidden"); }
    void OnKeyBack() override {
        Record("OnKeyBack");
        // Skipping the base handler leaves the screen open, because Controller::OnKeyBack is what
        // closes it.
        if (!handlesBack) Controller::OnKeyBack();
    }
    // The navigator waits this many seconds before OnShown; with 0, OnShown follows OnActive in
    // the same frame.
    float PlayShowAnimation() override { return showSeconds; }
    float PlayHideAnimation() override { return hideSeconds; }
    void OnDestroy() override { Record("OnDestroy"); }

    // Static because scene loading creates the screens, so a test has no instance to configure
    // beforehand. A hook may capture the running fixture and must not outlive it.
    static inline std::function<void(TestScreen&, const std::string&)> hook;

    std::string scene;
    float showSeconds = 0;
    float hideSeconds = 0;
    bool handlesBack = false;

private:
    void Record(const std::string& callback) {
        Calls().push_back(scene + ":" + callback);
        // The line is stored before the hook runs, so whatever the hook sets off is listed after
        // the callback that triggered it.
        if (hook) hook(*this, callback);
    }
};
NF_REGISTER_COMPONENT(TestScreen)

// A world at 64 frames per second with input, the UI event system and the navigator, reading the test
// scenes.
class ScreenNavigatorTest : public ::testing::Test {
protected:
    ScreenNavigatorTest() {
        Resources::SetRoot(NF_SOURCE_DIR "/tests/engine/navigation/scenes");
        // This size puts the screen's centre at (270, 480), the point the hit tests use.
        Screen::Of(world).SetSize(540, 960);
        Calls().clear();
        TestScreen::hook = nullptr;
        input = &world.AddSystem<Input>();
        events = &world.AddSystem<EventSystem>(world);
        nav = &world.AddSystem<ScreenNavigator>(world);
    }
    // A destructor body runs before the members are destroyed, so callbacks made while `world`
    // goes down can no longer reach a hook that captured this fixture.
    ~ScreenNavigatorTest() override { TestScreen::hook = nullptr; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
    // Calls made while running `n` frames.
    Strings CallsDuring(int n) {
        // Clearing first drops what earlier frames recorded, and returning a copy keeps the result
        // intact when the next call clears the list.
        Calls().clear();
        Frames(n);
        return Calls();
    }
    std::string HitAt(Vector2 screen) {
        events->UpdateLayout();
        Graphic* g = events->Raycast(screen);
        return g ? g->gameObject().name : "nothing";
    }
    // The first frame places Home. Of the next 17, one places Popup and 16 play its 0.25 s show
    // animation, so Popup is fully shown on return.
    void OpenHomeAndPopup() {
        nav->Load("Home");
        Frames(1);
        nav->Add("Popup");
        Frames(17);
    }

    // A step of 1/64 s is a power of two, so adding steps up is exact in floating point: 0.25 s is
    // 16 steps and 0.5 s is 32. A step such as 1/60 could round and move a callback by a frame.
    World world{std::make_unique<FixedStepClock>(1.0f / 64.0f)};
    Input* input;
    EventSystem* events;
    ScreenNavigator* nav;
};

TEST_F(ScreenNavigatorTest, LoadPlacesTheScreenAndHandsItTheDataBeforeShowingIt) {
    nav->Load("Home", SceneData{true, 3});
    EXPECT_TRUE(nav->stack().empty()) << "requests wait for the navigation phase";
    EXPECT_EQ(CallsDuring(1), (Strings{"Home:OnActive(SceneData(true, 3))", "Home:OnShown"}));
    EXPECT_EQ(nav->stack(), Strings{"Home"});
    ASSERT_TRUE(nav->top());
    EXPECT_EQ(nav->top()->SceneName(), "Home");
    EXPECT_FALSE(nav->busy());
}

TEST_F(ScreenNavigatorTest, LoadReplacesEveryScreenAndKeepsPersistentObjects) {
    OpenHomeAndPopup();
    world.CreateGameObject("Stray");
    world.DontDestroyOnLoad(world.CreateGameObject("Services"));
    nav->Load("Level", 5);
    // The old screens are destroyed bottom first, both before the new one gets its data, and
    // neither is told OnHidden.
    EXPECT_EQ(CallsDuring(1), (Strings{"Home:OnDestroy", "Popup:OnDestroy", "Level:OnActive(5)", "Level:OnShown"}));
    EXPECT_EQ(nav->stack(), Strings{"Level"});
    EXPECT_FALSE(world.Find("Stray"));
    EXPECT_FALSE(world.Find("Shield"));
    EXPECT_TRUE(world.Find("Services"));
}

TEST_F(ScreenNavigatorTest, AddShowsTheScreenOnTopOfAShieldThatTakesTheTouches) {
    nav->Load("Home");
    Frames(1);
    EXPECT_EQ(HitAt({270, 480}), "Background");
    nav->SetShieldColor(Color(0, 0, 0, 0.4f));
    nav->Add("Popup", std::string("hello"));
    EXPECT_EQ(CallsDuring(1), Strings{"Popup:OnActive(hello)"});
    EXPECT_EQ(nav->stack(), (Strings{"Home", "Popup"}));
    // The placing frame does not count towards the animation. These 15 frames reach 15/64 s, about
    // 0.234 s, and the next one completes 0.25 s.
    EXPECT_EQ(CallsDuring(15), Strings{}) << "OnShown waits for the 0.25 s show animation";
    EXPECT_TRUE(nav->busy());
    EXPECT_EQ(CallsDuring(1), Strings{"Popup:OnShown"});

    GameObject* cover = world.Find("Cover");
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->GetComponent<Image>()->color, Color(0, 0, 0, 0.4f));
    EXPECT_EQ(HitAt({270, 480}), "Cover") << "the shield covers the screen below";
    EXPECT_EQ(HitAt({20, 20}), "Button") << "the added screen is above its shield";
}

TEST_F(ScreenNavigatorTest, CloseHidesTheTopScreenThenRefocusesTheOneBelow) {
    OpenHomeAndPopup();
    nav->Close();
    EXPECT_EQ(CallsDuring(1), Strings{});
    // The frame before this only started the hide, so 31 more bring it to 31/64 s, one step short
    // of 0.5 s.
    EXPECT_EQ(CallsDuring(31), Strings{}) << "OnHidden waits for the 0.5 s hide animation";
    EXPECT_EQ(nav->stack(), (Strings{"Home", "Popup"})) << "a closing screen is listed until it goes";
    // Home is refocused only after Popup has been destroyed.
    EXPECT_EQ(CallsDuring(1), (Strings{"Popup:OnHidden", "Popup:OnDestroy", "Home:OnReFocus"}));
    EXPECT_EQ(nav->stack(), Strings{"Home"});
    EXPECT_FALSE(world.Find("Shield"));
    EXPECT_EQ(HitAt({270, 480}), "Background");
}

TEST_F(ScreenNavigatorTest, ACloseWhileClosingAndACloseOfTheOnlyScreenAreIgnored) {
    OpenHomeAndPopup();
    nav->Close();
    Frames(1);
    nav->Close();
    // The hide started one frame ago, so 32 more frames finish it. A restart by the second Close
    // would need 33 and leave this list empty.
    EXPECT_EQ(CallsDuring(32), (Strings{"Popup:OnHidden", "Popup:OnDestroy", "Home:OnReFocus"}))
        << "the second Close neither restarts the hide nor closes the screen below";
    EXPECT_EQ(nav->stack(), Strings{"Home"});
    // Taking the index just before the request makes entry 0 the first line logged after it.
    uint64_t mark = Log::NextIndex();
    nav->Close();
    EXPECT_EQ(CallsDuring(1), Strings{});
    EXPECT_EQ(nav->stack(), Strings{"Home"});
    EXPECT_EQ(Log::LinesSince(mark).at(0).text, "ScreenNavigator.Close: Home is the only screen; it stays");
}

TEST_F(ScreenNavigatorTest, AScreenAddedDuringAHideIsNotRefocusedWhenTheHideEnds) {
    OpenHomeAndPopup();
    nav->Close();
    Frames(1);
    nav->Add("Settings");
    EXPECT_EQ(CallsDuring(1), (Strings{"Settings:OnActive(none)", "Settings:OnShown"}));
    // Popup's hide has used its starting frame and one step, so 31 more complete the 32 steps.
    // Popup leaves from beneath Settings, which stayed on top throughout.
    EXPECT_EQ(CallsDuring(31), (Strings{"Popup:OnHidden", "Popup:OnDestroy"}))
        << "nothing above Settings closed, so nothing is refocused";
    EXPECT_EQ(nav->stack(), (Strings{"Home", "Settings"}));
}

TEST_F(ScreenNavigatorTest, BackKeyGoesToTheTopScreenOnceItIsShown) {
    nav->Load("Home");
    Frames(1);
    nav->Add("Popup");
    Frames(1);
    input->InjectBackKey();
    EXPECT_EQ(CallsDuring(1), Strings{}) << "a screen still showing does not take the back key";
    // With the placing frame and the one just checked, these 15 make up the 17 frames that show
    // Popup in full.
    Frames(15);
    input->InjectBackKey();
    EXPECT_EQ(CallsDuring(1), Strings{"Popup:OnKeyBack"});
    // The frame that delivered the key also started the hide, so 32 frames are enough; a close
    // held over to the next frame would need 33.
    EXPECT_EQ(CallsDuring(32), (Strings{"Popup:OnHidden", "Popup:OnDestroy", "Home:OnReFocus"}))
        << "the default back key closes the top screen";

    nav->Add("Settings");
    // Settings has no show time, so it is shown, and can take the key, after a single frame.
    Frames(1);
    input->InjectBackKey();
    EXPECT_EQ(CallsDuring(1), Strings{"Settings:OnKeyBack"});
    EXPECT_EQ(nav->stack(), (Strings{"Home", "Settings"})) << "a screen with its own handler stays";
}

TEST_F(ScreenNavigatorTest, RequestsMadeByScreenCallbacksRunInTheSameStep) {
    OpenHomeAndPopup();
    TestScreen::hook = [this](TestScreen& screen, const std::string& callback) {
        // This runs inside the navigator's own handling of the close, so the request arrives while
        // an earlier one is still in progress.
        if (screen.scene == "Popup" && callback == "OnHidden") nav->Add("Settings", 1);
    };
    nav->Close();
    Frames(1);
    // The close runs to its end, including Home's refocus, before the new request is taken up, and
    // all of it falls in the last of these 32 frames.
    EXPECT_EQ(CallsDuring(32), (Strings{"Popup:OnHidden", "Popup:OnDestroy", "Home:OnReFocus", "Settings:OnActive(1)",
                                        "Settings:OnShown"}));
    EXPECT_EQ(nav->stack(), (Strings{"Home", "Settings"}));
}

TEST_F(ScreenNavigatorTest, AMissingSceneLeavesTheScreensAsTheyWere) {
    OpenHomeAndPopup();
    // The two requests run one after the other on the same stack, so the second also shows that
    // the first left nothing waiting.
    for (auto request : {std::function<void()>([this] { nav->Load("Nowhere"); }),
                         std::function<void()>([this] { nav->Add("Nowhere"); })}) {
        uint64_t mark = Log::NextIndex();
        request();
        EXPECT_EQ(CallsDuring(1), Strings{});
        EXPECT_EQ(nav->stack(), (Strings{"Home", "Popup"}));
        auto lines = Log::LinesSince(mark);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().level, LogLevel::Error);
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a prefix test; the text after the parenthesis is not compared.
        EXPECT_EQ(lines.back().text.rfind("Scene not found: Scenes/Nowhere.json (", 0), 0u) << lines.back().text;
    }
    // Popup's own shield accounts for the one expected; an Add that left a shield behind for the
    // missing scene would make it two.
    int shields = 0;
    for (GameObject* go : world.Roots()) shields += go->name == "Shield";
    EXPECT_EQ(shields, 1) << "no shield is left for the screen that did not come";
}

TEST_F(ScreenNavigatorTest, TheLoadingIndicatorCoversALoadForAFrame) {
    nav->SetLoadingSceneName("Loading");
    nav->Load("Home");
    // The first frame shows only the indicator while the load waits. The second places Home before
    // removing the indicator, so something is on screen in both.
    EXPECT_EQ(CallsDuring(1), (Strings{"Loading:OnActive(none)", "Loading:OnShown"}));
    EXPECT_TRUE(nav->isLoadingShown());
    EXPECT_TRUE(nav->stack().empty());
    EXPECT_EQ(CallsDuring(1),
              (Strings{"Home:OnActive(none)", "Home:OnShown", "Loading:OnHidden", "Loading:OnDestroy"}));
    EXPECT_FALSE(nav->isLoadingShown());
    EXPECT_EQ(nav->stack(), Strings{"Home"}) << "the loading screen is not one of the screens";

    nav->ShowLoading(true);
    Frames(1);
    EXPECT_TRUE(nav->isLoadingShown());
    nav->Load("Level");
    Frames(1);
    EXPECT_EQ(nav->stack(), Strings{"Level"}) << "a load under a shown indicator does not wait";
    EXPECT_TRUE(nav->isLoadingShown()) << "the indicator stays while switched on";
    EXPECT_EQ(world.Roots().back()->name, "Loading") << "and stays on top";
    nav->ShowLoading(false);
    Frames(1);
    EXPECT_FALSE(nav->isLoadingShown());
}

TEST_F(ScreenNavigatorTest, CanvasesOfPlacedScreensAreDrawnByTheUserInterfaceCamera) {
    nav->Load("Home");
    Frames(1);
    Camera* camera = &nav->uiCamera();
    auto* canvas = world.Find("Canvas")->GetComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
    auto* label = world.Find("Label")->GetComponent<Canvas>();
    EXPECT_EQ(label->renderMode, RenderMode::ScreenSpaceOverlay) << "DontChangeCanvasCamera keeps its mode";
    EXPECT_FALSE(label->worldCamera);

    nav->Load("Level");
    Frames(1);
    EXPECT_EQ(&nav->uiCamera(), camera) << "the camera is kept across screens";
    EXPECT_EQ(camera->gameObject().layer, ScreenNavigator::kUiLayer);
}

TEST_F(ScreenNavigatorTest, ScreensWithoutAFittingControllerAreReported) {
    struct Case {
        const char* scene;
        const char* message;
    };
    const Case cases[] = {
        {"Bare", "Screen Scenes/Bare.json has no Controller on its root"},
        {"Misnamed", "Screen Scenes/Misnamed.json: its controller names the scene \"Other\""},
    };
    for (const Case& c : cases) {
        uint64_t mark = Log::NextIndex();
        nav->Load(c.scene);
        Frames(1);
        auto lines = Log::LinesSince(mark);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, c.message);
        // The screen is placed in spite of the message, and the stack holds the requested name
        // even where the controller answers with another. Each Load replaces the previous case's
        // screen, so one name is listed.
        EXPECT_EQ(nav->stack(), Strings{c.scene});
    }
}

// Of adds the system the first time it is called for a world and returns that same one afterwards,
// while GetSystem only looks.
TEST(ScreenNavigatorAccessTest, EachWorldsNavigatorIsAddedOnceAndFoundAgain) {
    World first;
    World second;
    ScreenNavigator& nav = ScreenNavigator::Of(first);
    EXPECT_EQ(first.GetSystem<ScreenNavigator>(), &nav);
    EXPECT_EQ(&ScreenNavigator::Of(first), &nav);
    // This has to come before Of(second), which would add the system and make the lookup succeed.
    EXPECT_EQ(second.GetSystem<ScreenNavigator>(), nullptr);
    EXPECT_NE(&ScreenNavigator::Of(second), &nav);
}

}  // namespace
}  // namespace nf
