/*
 * Plays the element animations in a world that advances 0.02 s per frame and reads the results
 * from the alpha, scale and position of the elements. A test calls Show, Hide, Move or an effect
 * on the element's MgObject, which drives the animations on that object; link animations pass the
 * call on to another element. Parametrised suites run one test body over several kinds, each case
 * supplying a function that adds or links the components. Timed checks sit a little before and a
 * little after the expected moment, so they don't depend on the exact frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/MgAnimation.h"
#include "ui/MgAnimationAnimator.h"
#include "ui/MgAnimationFade.h"
#include "ui/MgAnimationLink.h"
#include "ui/MgAnimationLinkObject.h"
#include "ui/MgAnimationMove.h"
#include "ui/MgAnimationPScaleLoop.h"
#include "ui/MgAnimationScale.h"
#include "ui/MgAnimationSpine.h"
#include "ui/MgAnimationWiggle.h"
#include "ui/MgObject.h"

namespace nf::test {
namespace {

// Mg, Alpha and Position dereference the component they look up, so the object has to carry it.
// Element adds all three.
MgObject& Mg(GameObject* go) { return *go->GetComponent<MgObject>(); }
float Alpha(GameObject* go) { return go->GetComponent<CanvasGroup>()->alpha; }
float ScaleX(GameObject* go) { return go->transform().localScale().x; }
Vector2 Position(GameObject* go) { return go->GetComponent<RectTransform>()->anchoredPosition(); }

// A world at 50 frames per second with tweens; elements are UI objects (rect and canvas group) whose
// animations are added while they are inactive, so that their creation step runs when they activate.
class MgAnimationTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // Silences the console only: lines are still kept, and the tests that expect errors read them
    // through Log::LinesSince.
    void SetUp() override { Log::SetConsole(false); }

    GameObject* Element(const std::string& name, const std::function<void(GameObject&)>& build) {
        GameObject* go = world.CreateGameObject(name);
        go->SetActive(false);
        // A position away from the origin, so that an animation that wrongly resets it to zero
        // would show.
        go->AddComponent<RectTransform>()->SetAnchoredPosition(Vector2(10, 20));
        go->AddComponent<CanvasGroup>();
        build(*go);
        go->AddComponent<MgObject>();
        go->SetActive(true);
        return go;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
    // Rounds to the nearest whole frame: 0.26 s is 13 frames. Plain truncation could lose a frame
    // when the division lands just under a whole number.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kStep))); }

    // The fixed clock makes every frame the same length whatever the machine's speed. Keep the
    // world declared before `tweens`, whose initialiser uses it.
    World world{std::make_unique<FixedStepClock>(kStep)};
    TweenManager& tweens = TweenManager::Of(world);
};

// One animation kind: `observe` reads the single value that kind changes, and `hidden` and `shown`
// are where that value rests.
struct KindCase {
    const char* name;
    std::function<void(GameObject&)> add;
    std::function<float(GameObject*)> observe;
    float hidden;
    float shown;
    // Found by the test framework through argument lookup, so a failure prints the case's name and
    // not its raw bytes.
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class MgAnimationKindTest : public MgAnimationTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MgAnimationKindTest, StartsHiddenThenShowsAndHidesOverHalfASecond) {
    const KindCase& c = GetParam();
    GameObject* e = Element("Element", c.add);
    EXPECT_FLOAT_EQ(c.observe(e), c.hidden) << "hidden at creation";

    // 13 frames are 0.26 s, about the middle of the half second; 13 more make 0.52 s, just past
    // its end. The middle is only checked to differ from both ends, so the easing curve is free to
    // change.
    Mg(e).Show();
    Seconds(0.26f);
    EXPECT_NE(c.observe(e), c.hidden);
    EXPECT_NE(c.observe(e), c.shown) << "still animating";
    Seconds(0.26f);
    EXPECT_NEAR(c.observe(e), c.shown, 1e-4f);

    Mg(e).Hide(false);
    Seconds(0.26f);
    EXPECT_NE(c.observe(e), c.hidden);
    Seconds(0.26f);
    EXPECT_NEAR(c.observe(e), c.hidden, 1e-4f);

    // The show is cut 0.1 s in. The 0.6 s that follow are longer than the show had left, so a
    // tween that survived the hide would be seen moving the value.
    Mg(e).Show();
    Seconds(0.1f);
    Mg(e).Hide(true);
    EXPECT_FLOAT_EQ(c.observe(e), c.hidden) << "an immediate hide lands at once";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(c.observe(e), c.hidden) << "the interrupted show does not come back";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MgAnimationKindTest,
    ::testing::Values(
        KindCase{"Fade", [](GameObject& go) { go.AddComponent<MgAnimationFade>(); }, Alpha, 0, 1},
        KindCase{"Scale", [](GameObject& go) { go.AddComponent<MgAnimationScale>(); }, ScaleX, 0, 1},
        KindCase{"Move",
                 [](GameObject& go) {
                     // Start and end differ in x alone, which is the value observed.
                     auto* move = go.AddComponent<MgAnimationMove>();
                     move->SetStart(Vector3(-300, 40, 7));
                     move->SetEnd(Vector3(200, 40, 7));
                 },
                 [](GameObject* go) { return Position(go).x; }, -300, 200}),
    [](const ::testing::TestParamInfo<KindCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(MgAnimationTest, FadeAndScaleOnOneElementRunTogether) {
    GameObject* e = Element("Card", [](GameObject& go) {
        go.AddComponent<MgAnimationScale>();
        go.AddComponent<MgAnimationFade>();
    });
    // Both values are checked on the way and at the end: if starting one animation cancelled the
    // other on the same element, one of them would stay behind.
    Mg(e).Show();
    Seconds(0.26f);
    EXPECT_GT(Alpha(e), 0.3f);
    EXPECT_LT(Alpha(e), 1.0f);
    EXPECT_GT(ScaleX(e), 0.3f);
    Seconds(0.26f);
    EXPECT_FLOAT_EQ(Alpha(e), 1);
    EXPECT_FLOAT_EQ(ScaleX(e), 1);
}

TEST_F(MgAnimationTest, TheBaseSpineAndWiggleKindsLeaveTheElementAlone) {
    GameObject* e = Element("Plain", [](GameObject& go) {
        go.AddComponent<MgAnimation>();
        go.AddComponent<MgAnimationSpine>();
        go.AddComponent<MgAnimationWiggle>();
    });
    Mg(e).Hide(false);
    Seconds(0.6f);
    Mg(e).Hide(true);
    // These are the values the element was built with, so exact comparison is right. The tween
    // count also rules out a tween that runs without a visible effect.
    EXPECT_EQ(Alpha(e), 1);
    EXPECT_EQ(ScaleX(e), 1);
    EXPECT_EQ(Position(e), Vector2(10, 20));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(MgAnimationTest, MoveSlidesToTheEndAndAnimationsAddedAfterFirstUseAreNotDriven) {
    GameObject* e = Element("Slider", [](GameObject& go) {
        auto* move = go.AddComponent<MgAnimationMove>();
        // Only y differs between the ends. An immediate hide puts the element back at m_Start, as
        // the check after Hide(true) shows.
        move->m_Start = Vector2(0, -400);
        move->m_End = Vector2(0, 120);
    });
    Mg(e).Move();
    Seconds(0.52f);
    EXPECT_NEAR(Position(e).y, 120, 1e-3f);
    Mg(e).Hide(true);
    EXPECT_EQ(Position(e), Vector2(0, -400));

    e->AddComponent<MgAnimationFade>();  // hides itself at creation, but the element's list is already taken
    // The two checks below separate the animations: y reaches 120 because the move was there at
    // first use, while alpha stays at the 0 the fade set for itself.
    Mg(e).Show();
    Seconds(0.52f);
    EXPECT_NEAR(Position(e).y, 120, 1e-3f);
    EXPECT_EQ(Alpha(e), 0);
}

TEST_F(MgAnimationTest, AFadeWithoutACanvasGroupReportsItOnce) {
    // Taken before the object exists, so errors from its creation count too. Creation, the show
    // and the hide each give the fade a chance to complain, yet the total must be one.
    const uint64_t mark = Log::NextIndex();
    GameObject* go = world.CreateGameObject("Bare");
    go->SetActive(false);
    go->AddComponent<MgAnimationFade>();
    go->AddComponent<MgObject>();
    go->SetActive(true);
    Mg(go).Show();
    Mg(go).Hide(false);
    int errors = 0;
    for (const LogLine& line : Log::LinesSince(mark)) errors += line.level == LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

TEST_F(MgAnimationTest, ShakeAndPunchShareOneGateThatOpensWhenTheEffectEnds) {
    GameObject* e = Element("Button", [](GameObject&) {});
    MgObject& mg = Mg(e);
    // Shake closes the gate at once, before any frame has run.
    mg.Shake();
    EXPECT_FALSE(mg.canAnimate);
    Frames(5);
    EXPECT_NE(Position(e), Vector2(10, 20)) << "shaking";
    mg.Shake();
    mg.PunchScale();
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "a second shake and a punch during the shake are ignored";
    // 5 and 10 frames make 0.3 s, still inside the shake; 11 more make 0.52 s, just past its half
    // second. The scale of exactly 1 in between confirms that the punch was dropped and not
    // queued.
    Seconds(0.2f);
    EXPECT_FALSE(mg.canAnimate);
    EXPECT_EQ(ScaleX(e), 1);
    Seconds(0.22f);
    EXPECT_TRUE(mg.canAnimate) << "open again 0.5 s after the shake began";
    EXPECT_EQ(Position(e), Vector2(10, 20));

    // The gate has to be open again for this to start. 5 and 25 frames then make 0.6 s, enough for
    // the punch to end and give the scale back.
    mg.PunchScale();
    EXPECT_FALSE(mg.canAnimate);
    Frames(5);
    EXPECT_NE(ScaleX(e), 1) << "punching";
    Seconds(0.5f);
    EXPECT_TRUE(mg.canAnimate);
    EXPECT_FLOAT_EQ(ScaleX(e), 1);
}

TEST_F(MgAnimationTest, TheAnimatorKindSetsItsBoolsAfterTheDelayAndHidesAtOnce) {
    std::string error;
    // The single state has no transitions, so nothing in the controller reacts to the two bools
    // and the test sees just what the animation writes.
    std::shared_ptr<AnimatorController> controller = AnimatorController::ParseText(
        R"({ "parameters": [ { "name": "show", "type": "Bool" }, { "name": "hide", "type": "Bool" } ],
             "states": [ { "name": "Idle" } ] })",
        "Animators/Panel.json", error);
    ASSERT_TRUE(controller) << error;
    Animator* animator = nullptr;
    // Captures by reference so the animator made inside the builder can be used afterwards. The
    // controller and the delay are set while the object is inactive, before its creation step.
    GameObject* e = Element("Panel", [&](GameObject& go) {
        animator = go.AddComponent<Animator>();
        animator->SetController(controller);
        go.AddComponent<MgAnimationAnimator>()->customDelay = 0.3f;
    });
    EXPECT_EQ(e->GetComponent<MgAnimationAnimator>()->m_Animator.Get(), animator) << "taken at creation";
    EXPECT_FALSE(animator->GetBool("hide")) << "no hide at creation";

    Mg(e).Show();
    // 14 frames are 0.28 s, short of the 0.3 s delay; 2 more make 0.32 s and the bool is set.
    Seconds(0.28f);
    EXPECT_FALSE(animator->GetBool("show"));
    Seconds(0.04f);
    EXPECT_TRUE(animator->GetBool("show"));
    EXPECT_FALSE(animator->GetBool("hide"));

    // A hide waits for nothing, even when it isn't immediate: both bools have flipped before the
    // next frame.
    Mg(e).Hide(false);
    EXPECT_FALSE(animator->GetBool("show"));
    EXPECT_TRUE(animator->GetBool("hide"));

    // The show would be due 0.3 s after this call. The hide comes at 0.1 s and the check at 0.6 s,
    // so a show that was still pending would have set the bool by then.
    Mg(e).Show();
    Seconds(0.1f);
    Mg(e).Hide(true);
    Seconds(0.5f);
    EXPECT_FALSE(animator->GetBool("show")) << "a hide drops the pending show";
    EXPECT_TRUE(animator->GetBool("hide"));
}

// The two link kinds, each to an element with a fade.
struct LinkCase {
    const char* name;
    std::function<void(GameObject& link, GameObject& target, float delay)> link;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class MgAnimationLinkTest : public MgAnimationTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override {
        MgAnimationTest::SetUp();
        // The target comes first because the link's builder needs something to point at.
        target = Element("Target", [](GameObject& go) { go.AddComponent<MgAnimationFade>(); });
        // Undoes the hide from the target's own creation. An alpha of 0 afterwards can then only
        // come from the link.
        target->GetComponent<CanvasGroup>()->alpha = 1;
        link = Element("Link", [this](GameObject& go) { GetParam().link(go, *target, 2); });
    }
    GameObject* target = nullptr;
    GameObject* link = nullptr;
};

TEST_P(MgAnimationLinkTest, ShowsAndHidesTheLinkAfterTheDelayButHidesAtOnceWhenImmediate) {
    EXPECT_EQ(Alpha(target), 0) << "the link's creation step hides its target at once";
    Mg(link).Show();
    Seconds(1.9f);
    EXPECT_EQ(Alpha(target), 0);
    // 1.9 s and 0.62 s make 2.52 s: the 2 s delay, the half-second fade and one frame to spare.
    Seconds(0.62f);
    EXPECT_FLOAT_EQ(Alpha(target), 1);

    Mg(link).Hide(true);
    EXPECT_EQ(Alpha(target), 0) << "at once, not after 2 s";

    Mg(link).Show();
    Seconds(2.6f);
    // A hide that isn't immediate waits like a show: the target is still fully visible 1.9 s later
    // and gone after the delay and the fade.
    Mg(link).Hide(false);
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(Alpha(target), 1);
    Seconds(0.62f);
    EXPECT_EQ(Alpha(target), 0);
}

TEST_P(MgAnimationLinkTest, APendingLinkIsLostWithItsObject) {
    Mg(link).Show();
    Seconds(1);
    // Halfway through the 2 s delay. The wait below goes on to 3 s, so a link that kept counting
    // would have begun to show the target.
    link->SetActive(false);
    Seconds(2);
    EXPECT_EQ(Alpha(target), 0) << "deactivated before the delay ended";

    link->SetActive(true);
    Mg(link).Show();
    Seconds(1);
    // The same check for destruction, with a new show pending on the reactivated link.
    world.Destroy(link);
    Seconds(2);
    EXPECT_EQ(Alpha(target), 0) << "destroyed before the delay ended";
}

TEST_P(MgAnimationLinkTest, ALinkWhoseTargetIsGoneDoesNothing) {
    world.Destroy(target);
    Frames(1);
    Mg(link).Show();
    Mg(link).Hide(true);
    // Longer than the 2 s delay, so anything left pending by the calls above comes due while the
    // test still runs.
    Seconds(2.2f);
    EXPECT_TRUE(link->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Links, MgAnimationLinkTest,
    ::testing::Values(LinkCase{"Animation",
                               [](GameObject& go, GameObject& target, float delay) {
                                   auto* l = go.AddComponent<MgAnimationLink>();
                                   // This kind points straight at the target's fade; the other
                                   // case points at the target's MgObject, and so at the element
                                   // as a whole.
                                   l->m_Link.Reset(target.GetComponent<MgAnimationFade>());
                                   l->delay = delay;
                               }},
                      LinkCase{"Object",
                               [](GameObject& go, GameObject& target, float delay) {
                                   auto* l = go.AddComponent<MgAnimationLinkObject>();
                                   l->m_Link.Reset(target.GetComponent<MgObject>());
                                   l->delay = delay;
                               }}),
    [](const ::testing::TestParamInfo<LinkCase>& testInfo) { return std::string(testInfo.param.name); });

// Links without delay that lead back to where they started: each is cut and reported, and the elements
// they reach are still shown and hidden.
struct LinkCycleCase {
    const char* name;
    // Links the two elements (both still inactive) so that showing `a` comes back to it.
    std::function<void(GameObject& a, GameObject& b)> link;
    friend void PrintTo(const LinkCycleCase& c, std::ostream* os) { *os << c.name; }
};

class MgAnimationLinkCycleTest : public MgAnimationTest, public ::testing::WithParamInterface<LinkCycleCase> {
protected:
    // An inactive element with a fade, for the case to link before it is created.
    GameObject* FadingElement(const std::string& name) {
        // Stays inactive, unlike what Element returns: both elements have to exist before either
        // can link to the other, and the links must be in place when the creation steps run.
        GameObject* go = world.CreateGameObject(name);
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        // Neither hidden nor shown, so a later 0 has to come from a hide and a later 1 from a
        // show.
        go->AddComponent<CanvasGroup>()->alpha = 0.5f;
        go->AddComponent<MgAnimationFade>();
        go->AddComponent<MgObject>();
        return go;
    }
};

TEST_P(MgAnimationLinkCycleTest, ACycleOfLinksIsCutInsteadOfRecursing) {
    // The cycle may be met during creation as well as in the calls below, so the log is watched
    // from before the elements exist.
    const uint64_t mark = Log::NextIndex();
    GameObject* a = FadingElement("A");
    GameObject* b = FadingElement("B");
    GetParam().link(*a, *b);
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(Alpha(a), 0) << "created hidden";
    EXPECT_EQ(Alpha(b), 0);

    Mg(a).Show();
    Seconds(0.52f);
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_FLOAT_EQ(Alpha(b), 1) << "the linked element is shown too";
    // The immediate hide goes round the same cycle, so it too has to return and still reach both
    // elements.
    Mg(a).Hide(true);
    EXPECT_EQ(Alpha(a), 0);
    EXPECT_EQ(Alpha(b), 0);

    // One matching error is enough: the number of reports is left open.
    bool reported = false;
    for (const LogLine& line : Log::LinesSince(mark))
        reported = reported || (line.level == LogLevel::Error && line.text.find("leads back") != std::string::npos);
    EXPECT_TRUE(reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, MgAnimationLinkCycleTest,
    ::testing::Values(LinkCycleCase{"AnimationToItself",
                                    [](GameObject& a, GameObject& b) {
                                        // The animation links to itself, and a second link leads
                                        // to the other element. Cutting the first must not keep
                                        // the second from being followed.
                                        auto* self = a.AddComponent<MgAnimationLink>();
                                        self->m_Link.Reset(self);
                                        a.AddComponent<MgAnimationLinkObject>()->m_Link.Reset(b.GetComponent<MgObject>());
                                    }},
                      LinkCycleCase{"ObjectToItsOwnElement",
                                    [](GameObject& a, GameObject& b) {
                                        // Showing the element leads to its own MgObject, which
                                        // would show it again. The second link checks once more
                                        // that the rest of the list still runs.
                                        a.AddComponent<MgAnimationLinkObject>()->m_Link.Reset(a.GetComponent<MgObject>());
                                        a.AddComponent<MgAnimationLinkObject>()->m_Link.Reset(b.GetComponent<MgObject>());
                                    }},
                      LinkCycleCase{"RingOfTwoElements",
                                    [](GameObject& a, GameObject& b) {
                                        // Neither link is circular alone: only going from the
                                        // first element to the second and on leads back.
                                        a.AddComponent<MgAnimationLinkObject>()->m_Link.Reset(b.GetComponent<MgObject>());
                                        b.AddComponent<MgAnimationLinkObject>()->m_Link.Reset(a.GetComponent<MgObject>());
                                    }}),
    [](const ::testing::TestParamInfo<LinkCycleCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(MgAnimationTest, APulseKeepsItsTimerAcrossAHide) {
    GameObject* e = Element("Badge", [](GameObject& go) { go.AddComponent<MgAnimationPScaleLoop>()->isAnimate = true; });
    auto* pulse = e->GetComponent<MgAnimationPScaleLoop>();
    EXPECT_FALSE(pulse->isAnimate) << "the hide at creation stops the pulse";
    // A scale the show has to overwrite; left at 1, the check below would pass without it.
    e->transform().SetLocalScale(Vector3(0.5f));
    Mg(e).Show();
    EXPECT_TRUE(pulse->isAnimate);
    EXPECT_EQ(ScaleX(e), 1) << "a show sets the scale to 1";

    // The timer has 0.8 s when the hide stops it, and the 2 s hidden add nothing. After the new
    // show, 0.16 s bring it to 0.96 and no pulse; 0.1 s more bring it to 1.06, past the one second
    // at which a pulse starts.
    Seconds(0.8f);
    Mg(e).Hide(false);
    Seconds(2);
    EXPECT_EQ(ScaleX(e), 1) << "no pulse while hidden";

    Mg(e).Show();
    Seconds(0.16f);
    EXPECT_EQ(ScaleX(e), 1);
    Seconds(0.1f);
    EXPECT_GT(ScaleX(e), 1) << "pulsing 0.2 s after the new show";
    // Samples 50 frames, one second, to catch the top of the pulse. The tolerance is there because
    // the highest point may fall between two frames.
    float peak = 0;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        peak = std::max(peak, ScaleX(e));
    }
    EXPECT_NEAR(peak, 1.25f, 0.02f);
}

}  // namespace
}  // namespace nf::test
