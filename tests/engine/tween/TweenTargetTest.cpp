/*
 * Ties tweens to the objects and worlds they act on, and checks the values that transform tweens
 * write. The first tests destroy a target, or address tweens by it, and watch handles, setters and
 * completion callbacks; the later ones run moves, scales and rotations and compare the resulting
 * transform. Rotations go through ExpectSameOrientation, since equal orientations can have
 * different quaternion components.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace nf::test {
namespace {

using TweenTargetTest = TweenFixture;

// A quaternion and its negative are the same rotation, hence the absolute dot product. For unit
// quaternions it is the cosine of half the angle between them, so a tolerance of 1e-5 allows about
// half a degree. The angle in the message serves only to explain a failure.
void ExpectSameOrientation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << "angle between: "
                                                        << glm::degrees(glm::angle(glm::inverse(a) * b));
}

TEST_F(TweenTargetTest, DiesWithItsTargetWithoutCompleting) {
    GameObject* go = world.CreateGameObject("Mover");
    Transform* t = &go->transform();
    bool completed = false;
    Tween tween = TransformTweens::Move(*t, {10, 0, 0}, 1).OnComplete([&] { completed = true; });
    Frames(2);
    world.Destroy(go);
    // Twelve frames make 1.5 s, beyond the 1 s duration, so a tween that survived its target would
    // have completed by now.
    Frames(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTargetTest, GenericTweenOnADestroyedComponentNeverCallsItsSetterAgain) {
    GameObject* go = world.CreateGameObject("Holder");
    int writes = 0;
    int writesAtDestroy = 0;
    Tween tween = Tweens::To(&go->transform(), [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f);
    Frames(3);
    writesAtDestroy = writes;
    world.DestroyImmediate(go);
    // No frame runs between the destruction and this check: the handle must report the end at
    // once.
    EXPECT_FALSE(tween.IsActive());
    // Completing would normally write the end value, so this checks that a dead tween ignores it.
    tween.Complete();
    Frames(5);
    EXPECT_EQ(writes, writesAtDestroy);
}

// Tweens run in the world they are given or in their target's, also while a newer world exists.
TEST_F(TweenTargetTest, RunInTheGivenOrTheTargetsWorldWhileANewerWorldExists) {
    World newer(std::make_unique<FixedStepClock>(kStep));
    Transform& t = world.CreateGameObject("Mover")->transform();
    TransformTweens::LocalMove(t, {1, 0, 0}, 0.5f);
    TweenValue(1, 0.5f);
    bool called = false;
    Tweens::Sequence(world).AppendInterval(0.5f).AppendCallback([&] { called = true; });
    // Had any of the three tweens picked the newest world, a manager would have appeared there.
    // That world is never stepped either, so its tweens would not move.
    EXPECT_EQ(newer.GetSystem<TweenManager>(), nullptr);
    Seconds(0.5f);
    EXPECT_EQ(t.localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(called);
}

TEST_F(TweenTargetTest, KillAndCompleteByTargetTouchOnlyThatTarget) {
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    int completedA = 0;
    TransformTweens::LocalMove(a->transform(), {1, 2, 3}, 1).OnComplete([&] { ++completedA; });
    TransformTweens::Scale(a->transform(), 2.0f, 1);
    Tween other = TransformTweens::LocalMove(b->transform(), {5, 0, 0}, 1);
    Frames(1);
    // The return value counts the tweens found on the target, here the move and the scale. Just
    // the move has a callback, so completedA is 1.
    EXPECT_EQ(Tweens::Complete(&a->transform()), 2);
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(a->transform().localScale(), Vector3(2));
    EXPECT_EQ(completedA, 1);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(&b->transform()), 1);
    EXPECT_FALSE(other.IsActive());
    // The killed tween no longer counts for its target.
    EXPECT_EQ(Tweens::Kill(&b->transform()), 0);
}

TEST_F(TweenTargetTest, MovesAndScalesReachTheirEnds) {
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform().SetLocalPosition({0, 10, 0});
    GameObject* child = world.CreateGameObject("Child", &parent->transform());
    Transform& t = child->transform();
    TransformTweens::Move(t, {1, 2, 3}, 0.5f);
    Seconds(0.5f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.position(), Vector3(1, 2, 3), 1e-5f)));
    // The parent stands at y 10, so world y 2 is local y -8.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.localPosition(), Vector3(1, -8, 3), 1e-5f)));

    // The vertical move leaves x and z free: a concurrent x move is kept.
    TransformTweens::MoveY(t, 5, 0.5f);
    // This move aims at the current local y, -8, and ends at 0.25 s. MoveY then has two frames
    // alone to bring y to 5, and x must stay at 7, which it would not if MoveY also wrote the x it
    // started from.
    TransformTweens::LocalMove(t, {7, t.localPosition().y, 3}, 0.25f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(t.position().y, 5, 1e-5f);
    EXPECT_NEAR(t.localPosition().x, 7, 1e-5f);

    TransformTweens::ScaleX(t, 0, 0.25f);
    Seconds(0.25f);
    EXPECT_EQ(t.localScale(), Vector3(0, 1, 1));
}

TEST_F(TweenTargetTest, BeyondThreeSixtyInterpolatesTheAnglesWhileFastTakesTheShortestWay) {
    Transform& beyond = world.CreateGameObject("Beyond")->transform();
    Transform& fast = world.CreateGameObject("Fast")->transform();
    beyond.SetLocalEulerAngles({0, 300, 0});
    fast.SetLocalEulerAngles({0, 300, 0});
    TransformTweens::LocalRotate(beyond, {0, 0, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    TransformTweens::LocalRotate(fast, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    // The angle itself goes from 300 to 0, so halfway is 150.
    ExpectSameOrientation(beyond.localRotation(), QuaternionFromEuler({0, 150, 0}));  // unwinds 300°
    // 300° is the same orientation as -60°, so the short way passes -30°, which is 330°.
    ExpectSameOrientation(fast.localRotation(), QuaternionFromEuler({0, 330, 0}));    // turns 60°
    Seconds(0.5f);
    // The constructor takes w first, so this is the identity rotation.
    ExpectSameOrientation(beyond.localRotation(), Quaternion(1, 0, 0, 0));
    ExpectSameOrientation(fast.localRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(TweenTargetTest, BeyondThreeSixtySpinsFullTurns) {
    Transform& t = world.CreateGameObject("Spinner")->transform();
    TransformTweens::Rotate(t, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // 720° in one second is 90° per frame of 1/8 s. Start and end are the same orientation, so
    // interpolating between orientations would not turn at all.
    Frames(1);
    ExpectSameOrientation(t.rotation(), QuaternionFromEuler({0, 90, 0}));
    Frames(1);
    ExpectSameOrientation(t.rotation(), QuaternionFromEuler({0, 180, 0}));
    Frames(3);
    ExpectSameOrientation(t.rotation(), QuaternionFromEuler({0, 270 + 180, 0}));
}

TEST_F(TweenTargetTest, EndlessIncrementalHalfTurnsSpinOneWay) {
    Transform& t = world.CreateGameObject("Cut")->transform();
    // A half turn is equally long both ways, so the direction has to come from the angle and not
    // from a shortest path.
    TransformTweens::Rotate(t, {0, 180, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(TweenCore::kEndless, LoopType::Incremental);
    // Every frame turns the same 22.5° about +y, across loop boundaries too.
    Quaternion previous = t.rotation();
    // Forty frames are five loops of eight frames, so the step is also measured over the joins
    // between loops.
    for (int frame = 0; frame < 40; ++frame) {
        world.Frame();
        // Multiplying by the inverse of the previous rotation leaves the turn of this one frame; a
        // turn of -22.5° would fail the comparison.
        const Quaternion step = t.rotation() * glm::inverse(previous);
        SCOPED_TRACE(frame);
        ExpectSameOrientation(step, glm::angleAxis(glm::radians(22.5f), Vector3(0, 1, 0)));
        previous = t.rotation();
    }
}

TEST_F(TweenTargetTest, RotateToAnOrientation) {
    Transform& t = world.CreateGameObject("Can")->transform();
    // quatLookAt needs a normalized direction, and one that is not parallel to the up vector.
    const Quaternion look = glm::quatLookAt(glm::normalize(Vector3(1, -1, 2)), Vector3(0, 1, 0));
    TransformTweens::Rotate(t, look, 0.5f);
    Seconds(0.5f);
    ExpectSameOrientation(t.rotation(), look);
}

}  // namespace
}  // namespace nf::test
