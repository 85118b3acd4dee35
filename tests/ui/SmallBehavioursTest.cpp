/*
 * Runs small UI components for a counted number of frames and checks what they did to rotations,
 * colours, active objects and page events. A test adds a component to a world made for it, fills
 * in its references before the first frame, steps the frames and reads the result. Where a check
 * follows a call with no frame between, the change has to happen inside that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PageScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/AddListenerPageScrollSnap.h"
#include "ui/AutoFade.h"
#include "ui/AutoRotate.h"
#include "ui/ToggleValueChanged.h"
#include "ui/ToggleValueChangedAnimation.h"

namespace nf::test {
namespace {

// Degrees turned between two orientations.
float DegreesBetween(const Quaternion& a, const Quaternion& b) {
    // inverse(a) * b is the turn that takes a to b. It is normalized because glm::angle expects a
    // unit quaternion.
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

class SmallBehavioursTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Log::SetConsole(false);
        Resources::SetRoot(NF_CONTENT_DIR);
        TweenManager::Of(*world);
        canvas = MakeCanvas();
    }
    // Whole frames at 60 a second: 0.95 s is 57 frames, 0.12 s is 7. Rounding keeps a product just
    // below a whole number from losing a frame.
    void Seconds(float s) { Frame(static_cast<int>(std::lround(s * 60))); }
    // A switch: a toggle with an image, switched as given before its components start.
    Toggle* MakeToggle(bool on) {
        Toggle* toggle = MakeImage("Switch", *canvas, Vector2(0), Vector2(200, 100))->gameObject().AddComponent<Toggle>();
        // Set without an event, so a component added later has to read the starting state itself.
        toggle->SetIsOnWithoutNotify(on);
        return toggle;
    }

    Canvas* canvas = nullptr;
};

struct RotateCase {
    const char* name;
    float frameSeconds;
    float timeScale;
    float degreesPerSecond;
};

TEST_F(SmallBehavioursTest, AutoRotateTurnsByAnAnglePerFrameScaledByTheTimeScale) {
    // The rows expect 2° per frame times the time scale: 60 frames x 2 = 120, 30 x 2 = 60, 60 x 2
    // x 0.5 = 60. Halving the frame rate therefore halves the speed.
    const RotateCase cases[] = {
        {"60 frames per second", 1.0f / 60, 1, 120},
        {"30 frames per second", 1.0f / 30, 1, 60},
        {"half time scale", 1.0f / 60, 0.5f, 60},
        {"time stopped", 1.0f / 60, 0, 0},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame length is fixed when the clock is made, so each case needs a world of its own.
        World w(std::make_unique<FixedStepClock>(c.frameSeconds));
        w.time().timeScale = c.timeScale;
        auto* spinner = w.CreateGameObject("Spinner")->AddComponent<AutoRotate>();
        const Quaternion before = spinner->transform().rotation();
        const int frames = static_cast<int>(std::lround(0.5f / c.frameSeconds));  // half a second, under 180°
        for (int i = 0; i < frames; ++i) w.Frame();
        EXPECT_NEAR(DegreesBetween(before, spinner->transform().rotation()), c.degreesPerSecond / 2, 0.05f);
    }
}

TEST_F(SmallBehavioursTest, AutoRotateTurnsAboutTheWorldAxisOrTheObjectsOwn) {
    for (RotationSpace space : {RotationSpace::World, RotationSpace::Self}) {
        SCOPED_TRACE(static_cast<int>(space));
        GameObject* go = world->CreateGameObject("Model");
        // With this tilt the object's own Y axis lies along world -X, so the two spaces give
        // clearly different results.
        const Quaternion tilted = glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1));
        go->transform().SetRotation(tilted);
        auto* rotate = go->AddComponent<AutoRotate>();
        rotate->rotateSpeed = 10;
        rotate->relativeSpace = space;
        Frame();
        const Quaternion turn = glm::angleAxis(glm::radians(10.0f), Vector3(0, 1, 0));
        // Multiplying on the left turns about the world's axis, on the right about the object's
        // own.
        const Quaternion expected = space == RotationSpace::World ? turn * tilted : tilted * turn;
        EXPECT_LT(DegreesBetween(expected, go->transform().rotation()), 0.01f);
        world->DestroyImmediate(go);
    }
}

TEST_F(SmallBehavioursTest, AutoFadeOnATransparentTextWaitsASecondThenBlinks) {
    Text* text = MakeText("TapToReplay", *canvas, "TAP TO REPLAY", Vector2(600, 100));
    text->color.a = 0;
    auto* fade = text->gameObject().AddComponent<AutoFade>();
    fade->TapReplay.Reset(text);
    // The checks fall at 0.95, 1.55, 2 and 3 s: a second unseen, a second fading in, a second
    // fading out.
    Seconds(0.95f);
    EXPECT_EQ(text->color.a, 0) << "the first fade goes to 0, where it already is";
    Seconds(0.6f);
    EXPECT_GT(text->color.a, 0.3f);
    Seconds(0.45f);
    EXPECT_NEAR(text->color.a, 1, 0.05f);
    Seconds(1);
    EXPECT_NEAR(text->color.a, 0, 0.05f) << "and out again";

    world->Destroy(fade);
    Seconds(0.5f);
    const float held = text->color.a;
    // In and out take 2 s together, so a blink still running would not be back at the same alpha
    // after 1.5 s.
    Seconds(1.5f);
    EXPECT_EQ(text->color.a, held) << "the blinking ends with the component";
}

TEST_F(SmallBehavioursTest, ToggleValueChangedShowsTheObjectOfTheState) {
    Toggle* toggle = MakeToggle(false);
    GameObject* on = &MakeRect("OnMark", *toggle, Vector2(0), Vector2(10))->gameObject();
    GameObject* off = &MakeRect("OffMark", *toggle, Vector2(0), Vector2(10))->gameObject();
    auto* mirror = toggle->gameObject().AddComponent<ToggleValueChanged>();
    mirror->m_On.Reset(on);
    mirror->m_Off.Reset(off);
    Frame();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // No frame follows, so the marks have to swap within this call.
    toggle->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(SmallBehavioursTest, ToggleValueChangedAnimationGreysAndFadesToTheState) {
    Toggle* toggle = MakeToggle(false);
    Image* track = toggle->gameObject().GetComponent<Image>();
    Image* onKnob = MakeImage("KnobOn", *toggle, Vector2(50, 0), Vector2(90, 90));
    Image* offKnob = MakeImage("KnobOff", *toggle, Vector2(-50, 0), Vector2(90, 90));
    offKnob->color.a = 0;
    auto* look = toggle->gameObject().AddComponent<ToggleValueChangedAnimation>();
    look->m_Background.Reset(track);
    look->m_OnSprite.Reset(onKnob);
    look->m_OffSprite.Reset(offKnob);
    look->m_GrayScaleMaterial.path = "Materials/UI/Grayscale";
    look->OnLoaded();

    Frame();  // start: switched off before the screen started
    ASSERT_TRUE(track->material());
    EXPECT_TRUE(track->material()->grayscale);
    Seconds(0.1f);
    EXPECT_GT(offKnob->color.a, 0);
    EXPECT_LT(offKnob->color.a, 1) << "fading in over 0.2 s";
    // The fade has now had 1 + 6 + 7 = 14 frames, about 0.23 s, which is past its 0.2 s.
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(offKnob->color.a, 1);
    EXPECT_FLOAT_EQ(onKnob->color.a, 0);

    toggle->SetIsOn(true);
    EXPECT_FALSE(track->material()) << "normal colours when on";
    Seconds(0.22f);
    EXPECT_FLOAT_EQ(onKnob->color.a, 1);
    EXPECT_FLOAT_EQ(offKnob->color.a, 0);
}

TEST_F(SmallBehavioursTest, AddListenerPageScrollSnapForwardsEachNewPage) {
    Image* view = MakeImage("Pages", *canvas, Vector2(0), Vector2(600, 400));
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", *view, Vector2(0), Vector2(0));
    scroll->content.Reset(content);
    for (int i = 0; i < 3; ++i) MakeImage("Page", *content, Vector2(0), Vector2(10, 10));
    auto* snap = view->gameObject().AddComponent<PageScrollSnap>();

    std::vector<int> own, linked;
    // No m_ScrollSnap is set here, so this one must find the PageScrollSnap on its own object.
    auto* sameObject = view->gameObject().AddComponent<AddListenerPageScrollSnap>();
    sameObject->intEvent.AddListener([&own](int p) { own.push_back(p); });
    GameObject* elsewhere = world->CreateGameObject("Dots");
    // Inactive while it is set up, so the forwarder first becomes active with m_ScrollSnap already
    // in place.
    elsewhere->SetActive(false);
    auto* byField = elsewhere->AddComponent<AddListenerPageScrollSnap>();
    byField->m_ScrollSnap.Reset(snap);
    byField->intEvent.AddListener([&linked](int p) { linked.push_back(p); });
    elsewhere->SetActive(true);

    Frame();
    snap->GoToScreen(2);
    snap->GoToScreen(1);
    // Exact lists also rule out an event for the starting page or a page reported twice.
    EXPECT_EQ(own, (std::vector<int>{2, 1}));
    EXPECT_EQ(linked, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace nf::test
