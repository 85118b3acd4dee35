/*
 * Tests the host that shows a collection's toy, and the toy's own animation events. Each test
 * serves a template, marks some parts as obtained, makes a host and calls its setup; that order
 * matters because setup reads both. From there the tests step time to just before and just after a
 * moment, to pin down when a flight lands, a finale starts or a sound plays. The host learns of
 * the end of painting only through the current PaintPhaseState, which FakeHub supplies, and of the
 * end of a finale through the toy's callbackOnAnimEnd.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "collection/Collection.h"
#include "collection/PaintPhaseState.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/SawMaterialData.h"
#include "data/User.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "ui/AutoRotate.h"

namespace nf::test {

// Stands in for the collection hub: its paint-phase flags, made current at creation.
class FakeHub final : public Behaviour, public PaintPhaseState {
    NF_COMPONENT(FakeHub)
public:
    // Passes itself both as the component and as the flags. Once the object is destroyed,
    // PaintPhaseState::Current() is null again.
    void Awake() override { PaintPhaseState::MakeCurrent(*this, *this); }
};
NF_REGISTER_COMPONENT(FakeHub)

namespace {

using Flags = std::vector<bool>;

// Lists each child's own active flag in child order. It reads activeSelf, so children of a hidden
// group still report their own state.
Flags Shown(const Ref<GameObject>& group) {
    Flags shown;
    for (Transform* child : group->transform().children()) shown.push_back(child->gameObject().activeSelf());
    return shown;
}

// The helpers below go through model, so a test must create the host and set it up before it calls
// them.
class ShowCollectionModelTest : public CollectionTest {
protected:
    Collection& Toy() { return *model->collectionObj; }
    // Parts and placeholders are found by child index; the same index in both groups belongs to
    // the same part.
    GameObject& Raw(int i) { return Toy().SidaParts->transform().GetChild(i)->gameObject(); }
    GameObject& Slot(int i) { return Toy().TransparentParts->transform().GetChild(i)->gameObject(); }
    float TurntableSpeed() const { return model->m_AutoRotate->rotateSpeed; }

    ShowCollectionModel* model = nullptr;
};

TEST_F(ShowCollectionModelTest, ProgressViewShowsObtainedPartsAndPlaceholdersForTheRest) {
    struct Case {
        int obtained;
        Flags raw, placeholders;
        int newPartId;
        bool complete;
    };
    // newPartId is the index of the last obtained part, so it is one less than the count: 3 gives
    // 2 and 4 gives 3. With nothing obtained it stays at 0, the same as for one part, so it cannot
    // tell those two cases apart.
    const Case cases[] = {
        {0, {false, false, false, false}, {true, true, true, true}, 0, false},
        {1, {true, false, false, false}, {false, true, true, true}, 0, false},
        {3, {true, true, true, false}, {false, false, false, true}, 2, false},
        {4, {true, true, true, true}, {false, false, false, false}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("obtained " + std::to_string(c.obtained));
        // Progress belongs to the global user; without the reset a case would start with the parts
        // of the one before it.
        User::ResetForTests();
        auto data = ServeToy(4);
        Obtain(c.obtained);
        model = MakeHost();
        model->Setup(data, false);
        ASSERT_TRUE(model->collectionObj);
        EXPECT_EQ(Shown(Toy().SidaParts), c.raw);
        EXPECT_EQ(Shown(Toy().TransparentParts), c.placeholders);
        EXPECT_EQ(model->newPartId, c.newPartId);
        EXPECT_EQ(model->isCompleteCollection, c.complete);
        EXPECT_TRUE(Toy().SolidParts->activeSelf()) << "the progress view leaves the finished look as the template has it";
    }
}

TEST_F(ShowCollectionModelTest, TheNewestPartFliesFromItsOffsetPositionToItsSlotAndTingsOnLanding) {
    auto data = ServeToy(3);
    Obtain(2);
    model = MakeHost();
    // Called for its effect of dropping what was heard so far, so that later reads hold only this
    // test's sounds.
    Sounds();
    // A second host, set up without the flight, shows where part 1 rests. The flight must start 9
    // to the right of that and 20 nearer in z.
    const Vector3 worldStart = [&] {
        ShowCollectionModel* probe = MakeHost();
        probe->Setup(data, false);
        return probe->collectionObj->SidaParts->transform().GetChild(1)->position();
    }();
    model->Setup(data, true);
    EXPECT_EQ(model->newPartId, 1);
    const Vector3 start = Raw(1).transform().localPosition();
    EXPECT_NEAR(start.x, worldStart.x + 9, 1e-4f);
    EXPECT_NEAR(start.y, worldStart.y, 1e-4f);
    EXPECT_NEAR(start.z, worldStart.z - 20, 1e-4f);
    EXPECT_TRUE(Raw(1).activeSelf());

    EXPECT_FALSE(Slot(1).activeSelf()) << "the part is obtained: its placeholder is already hidden";
    // 1.9 s and then 2.05 s enclose the landing at 2 s. Effect and sound belong to the landing, so
    // neither may appear at the first check.
    Seconds(1.9f);
    EXPECT_FALSE(model->effectOnPartFly->activeSelf());
    EXPECT_TRUE(Sounds().empty());

    Seconds(0.15f);
    const Vector3 landed = Raw(1).transform().localPosition();
    const Vector3 slot = Slot(1).transform().localPosition();
    EXPECT_NEAR(landed.x, slot.x, 1e-4f);
    EXPECT_NEAR(landed.y, slot.y, 1e-4f);
    EXPECT_NEAR(landed.z, slot.z, 1e-4f);
    EXPECT_FALSE(Slot(1).activeSelf());
    EXPECT_TRUE(model->effectOnPartFly->activeSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ting@0.09"}) << "a one-shot at scale 0.3 sounds at 0.3 × 0.3";
}

TEST_F(ShowCollectionModelTest, TooFewRawPartsIsLoggedAndAPartWithoutAChildDoesNotFly) {
    // Three parts in the data but only two raw children in the model. The mismatch is logged and
    // the setup carries on.
    auto data = ServeToy(3, 2);
    Obtain(3);
    model = MakeHost();
    model->Setup(data, true);
    EXPECT_EQ(Logged(LogLevel::Error), std::vector<std::string>{"part count not correct 90"});
    // The index comes from the obtained count, not from the children: the third part has index 2
    // while the children end at 1. Completion is judged from the obtained parts as well, so it is
    // still true.
    EXPECT_EQ(model->newPartId, 2);
    EXPECT_TRUE(model->isCompleteCollection);
    Seconds(2.2f);
    EXPECT_FALSE(model->effectOnPartFly->activeSelf()) << "newPartId equal to the raw-part count flies nothing";
}

TEST_F(ShowCollectionModelTest, MaterialsGoToTheActiveGroupsOnly) {
    auto data = ServeToy(2, -1, false);
    // Only the first part is obtained, so the second ends up hidden; that it has the raw material
    // too shows the order of the two steps.
    Obtain(1);
    model = MakeHost();
    model->Setup(data, false);
    const std::shared_ptr<const SawMaterialData> set = data->GetSawMaterialData();
    ASSERT_TRUE(set && set->rawMaterial);
    EXPECT_EQ(Raw(0).GetComponent<MeshRenderer>()->sharedMaterial(), set->rawMaterial);
    EXPECT_EQ(Raw(1).GetComponent<MeshRenderer>()->sharedMaterial(), set->rawMaterial)
        << "materials are set before the missing parts are hidden";
    const auto solid = Toy().SolidParts->transform().GetChild(0)->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(solid->sharedMaterial()->resourcePath, kTemplateMaterial) << "an inactive group keeps the template's";
}

TEST_F(ShowCollectionModelTest, FinishedViewPlaysTheFinaleAtOnceAndShowsTheReplayHintAtItsEnd) {
    auto data = ServeToy(3);
    Obtain(2);
    model = MakeHost();
    // Switched on beforehand, so that finding it off later proves that setup hid it.
    model->TapReplay->SetActive(true);
    model->SetupVipPart(data, false, true, false);
    EXPECT_TRUE(Toy().SolidParts->activeSelf());
    EXPECT_FALSE(Toy().SidaParts->activeSelf());
    // The third part is still missing, and its placeholder stays visible even in the finished
    // view.
    EXPECT_EQ(Shown(Toy().TransparentParts), (Flags{false, false, true}));
    EXPECT_TRUE(model->canAnim);
    EXPECT_FALSE(model->TapReplay->activeSelf());
    EXPECT_EQ(TurntableSpeed(), 0);
    EXPECT_FALSE(Toy().isAnimating);

    // The checks fall at 0.25 s, 0.8 s and 1.45 s. The finale overlaps the turn back to rest, and
    // only after its end do the replay hint and the normal turntable speed return.
    Seconds(0.25f);
    EXPECT_TRUE(Toy().isAnimating) << "the finale starts 0.2 s into the turn back";
    Seconds(0.55f);
    EXPECT_NEAR(model->placeAnchor->localEulerAngles().y, 0, 1e-3f) << "turned back to rest";
    Seconds(0.65f);
    EXPECT_FALSE(Toy().isAnimating);
    EXPECT_TRUE(model->TapReplay->activeSelf());
    EXPECT_FLOAT_EQ(TurntableSpeed(), model->defaultRotateSpeed);
}

TEST_F(ShowCollectionModelTest, ReplayIsIgnoredBeforeItIsAllowedAndWhileTheFinalePlays) {
    auto data = ServeToy(3);
    Obtain(3);
    model = MakeHost();
    model->Setup(data, false);
    model->PlayAnim();
    Seconds(0.5f);
    EXPECT_FALSE(Toy().isAnimating) << "no replay before canAnim";

    model->canAnim = true;
    model->PlayAnim();
    Seconds(0.3f);
    ASSERT_TRUE(Toy().isAnimating);
    // The hint serves as a probe: an accepted replay would hide it, so its staying visible shows
    // the call did nothing.
    model->TapReplay->SetActive(true);
    model->PlayAnim();
    EXPECT_TRUE(model->TapReplay->activeSelf()) << "a replay during the finale is ignored";
}

TEST_F(ShowCollectionModelTest, AfterPaintingTheHostPlaysTheFinaleOnceThePaintPhaseIsOver) {
    auto data = ServeToy(3);
    Obtain(3);
    auto* hub = world().CreateGameObject("Hub")->AddComponent<FakeHub>();
    model = MakeHost();
    model->Setup(data, false);
    // Both flags are set, as when the win is known but painting has not ended. The host needs
    // IsOnWin with isPaint off before it starts.
    hub->IsOnWin = true;
    hub->isPaint = true;
    Frames(3);
    EXPECT_FALSE(model->canAnim) << "not while painting";

    hub->isPaint = false;
    Frames(1);
    EXPECT_TRUE(model->canAnim);
    // The host takes the flag down as it starts, so one win is not handled again on the next
    // frame.
    EXPECT_FALSE(hub->IsOnWin);
    EXPECT_EQ(TurntableSpeed(), 0);
    // Here the finale waits for the whole turn to rest, unlike the finished view, where it starts
    // 0.2 s in. The checks at 0.6 s and 0.75 s lie on either side of 0.7 s.
    Seconds(0.6f);
    EXPECT_FALSE(Toy().isAnimating);
    Seconds(0.15f);
    EXPECT_TRUE(Toy().isAnimating) << "the finale starts when the 0.7 s turn to rest is over";

    // Raising the flag again shows that the host no longer takes it: it stays set because nobody
    // clears it.
    hub->IsOnWin = true;
    Frames(2);
    EXPECT_TRUE(hub->IsOnWin) << "the finale runs once per host";
}

TEST_F(ShowCollectionModelTest, WithoutAHubNothingStartsByItself) {
    auto data = ServeToy(3);
    Obtain(3);
    auto* hub = world().CreateGameObject("Hub")->AddComponent<FakeHub>();
    hub->IsOnWin = true;
    // The hub goes away with its win flag still up. The host made afterwards must find no current
    // state instead of reading the destroyed one.
    world().DestroyImmediate(&hub->gameObject());
    model = MakeHost();
    model->Setup(data, false);
    Frames(2);
    EXPECT_FALSE(model->canAnim);
    EXPECT_EQ(PaintPhaseState::Current(), nullptr);
}

TEST_F(ShowCollectionModelTest, CelebrationLightsAtOnceThenPlaysGoodResultWithConfetti) {
    auto data = ServeToy(3);
    Obtain(3);
    model = MakeHost();
    model->Setup(data, false);
    auto* hub = world().CreateGameObject("Hub")->AddComponent<FakeHub>();
    Sounds();
    // The sequence runs up to its first wait inside this call, so the light is already on before
    // any frame passes. The hub object runs it, not the host.
    hub->StartSequence(model->CoOnMoveComplete());
    EXPECT_TRUE(model->lightEffect->activeSelf());
    // 0.9 s and 1.05 s enclose the one-second wait before the confetti and the sound.
    Seconds(0.9f);
    EXPECT_FALSE(model->confettiEffect->activeSelf());
    EXPECT_TRUE(Sounds().empty());
    Seconds(0.15f);
    EXPECT_TRUE(model->confettiEffect->activeSelf());
    // The scale counts twice, as with the landing sound: 0.5 × 0.5 = 0.25.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"goodresult@0.25"}) << "a one-shot at scale 0.5";
}

TEST_F(ShowCollectionModelTest, MissingModelTemplateIsLoggedAndBuildsNothing) {
    // Built by hand without ServeToy, so the id has data but no template behind it.
    auto data = std::make_shared<CollectionData>(77);
    data->parts_id = {1, 2, 3};
    data->series_type = SeriesType::Main;
    model = MakeHost();
    model->Setup(data, true);
    EXPECT_FALSE(model->collectionObj);
    EXPECT_EQ(Logged(LogLevel::Error).back(), "collection not exist 77");
}

// Starts each test with a complete toy that is set up and not animating. The pointers do not own
// anything; host and toy live in the test's world.
class CollectionEventsTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        auto data = ServeToy(3);
        Obtain(3);
        host = MakeHost();
        host->Setup(data, false);
        toy = host->collectionObj.Get();
    }
    ShowCollectionModel* host = nullptr;
    Collection* toy = nullptr;
};

TEST_F(CollectionEventsTest, EventTargetsOutsideTheArraysWarnAndDoNothing) {
    // Tries indices past the end and below zero. Each call has to warn with the index it was given
    // and return without touching the array.
    toy->PlaySound(5);
    toy->LoopAudio(-1);
    toy->PlayEffect(3);
    EXPECT_EQ(Logged(LogLevel::Warning), (std::vector<std::string>{"array doesn't have this sound 5",
                                                                   "array doesn't have this sound -1",
                                                                   "array doesn't have this effect 3"}));
    // Sounds are read after a frame, so one that had been started by mistake would have shown up.
    Frames(1);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(CollectionEventsTest, SoundsPlayOnAnAudioSourceAddedOnFirstUse) {
    Sounds();
    toy->PlaySound(0);
    Frames(1);
    EXPECT_THAT(Logged(LogLevel::Info), ::testing::Contains("Custom audio source null, adding one"));
    // Played at full scale, so the volume is 1, unlike the scaled one-shots of the host.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ting@1"});
    toy->PlayEffect(0);
    EXPECT_TRUE(toy->effects[0]->isPlaying());
    toy->StopEffect(0);
    // Checks emission and not playback, because particles already released can outlive the stop.
    EXPECT_FALSE(toy->effects[0]->isEmitting());
}

TEST_F(CollectionEventsTest, ToggleOffChangesNothingAndTheEndCallsEachSubscriberOnce) {
    // Switching off a toy that is not animating must not count as the end of a finale.
    toy->ToggleAnimator(false);
    EXPECT_FALSE(toy->isAnimating);
    int hubCalls = 0;
    GameObject* hub = world().CreateGameObject("Hub");
    toy->callbackOnAnimEnd.Subscribe(*hub, [&] { ++hubCalls; });
    // Subscriptions are held per object: the second one from the same hub adds no entry, so the
    // end raises hubCalls to 1 and not 2.
    toy->callbackOnAnimEnd.Subscribe(*hub, [&] { ++hubCalls; });
    EXPECT_EQ(toy->callbackOnAnimEnd.subscriberCount(), 2u) << "the host and the hub, each held once";
    toy->ToggleAnimator(true);
    EXPECT_TRUE(toy->isAnimating);
    toy->OnAnimationEnd();
    EXPECT_EQ(hubCalls, 1);
    EXPECT_FALSE(toy->isAnimating);
    EXPECT_TRUE(host->TapReplay->activeSelf());
    // The callback captures a local variable by reference, so a subscription must not outlive its
    // object.
    world().DestroyImmediate(hub);
    EXPECT_EQ(toy->callbackOnAnimEnd.subscriberCount(), 1u) << "a destroyed subscriber is dropped";
}

TEST_F(CollectionEventsTest, TheFinaleClipRunsItsEventsAndEndsItself) {
    toy->ToggleAnimator(true);
    // The effect event has to fire within 0.6 s and the end event within 1.2 s. The test never
    // calls OnAnimationEnd itself, so the clip alone must reach it.
    Seconds(0.6f);
    EXPECT_TRUE(toy->effects[0]->isPlaying()) << "the clip's PlayEffect event";
    Seconds(0.6f);
    EXPECT_FALSE(toy->isAnimating) << "its last event ends the finale";
}

}  // namespace
}  // namespace nf::test
