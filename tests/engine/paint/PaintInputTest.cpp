/*
 * Checks lookups that belong to one world: the fingers and the camera PaintInput finds for it, and
 * the enabled components LinkedBehaviour lists for it. Some tests keep two worlds alive at once,
 * since an answer taken from state shared between worlds would mix them up.
 */
#include "engine/paint/PaintInput.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/paint/LinkedBehaviour.h"
#include "engine/render/Camera.h"

namespace nf {
namespace {

TEST(PaintInput, FingersComeFromTheWorldsInputLeavingOutUi) {
    World world;
    EXPECT_TRUE(PaintInput::GetFingers(world).empty());  // no input system yet
    Input& input = world.AddSystem<Input>();
    // Points with y above 1800 count as UI, so the touch at 1900 is dropped and the mouse press at
    // 100 stays.
    input.SetOverUiQuery([](Vector2 p) { return p.y > 1800; });
    input.InjectMouse(TouchPhase::Began, {100, 100});
    input.InjectTouch(1, TouchPhase::Began, {100, 1900});
    world.Frame();
    auto fingers = PaintInput::GetFingers(world);
    ASSERT_EQ(fingers.size(), 1u);
    // Index -1 is the mouse; the touch was injected with index 1.
    EXPECT_EQ(fingers[0].index, -1);
}

// The given camera, else the main camera of the world asked about, whichever world is newer or ran last.
TEST(PaintInput, CameraIsTheGivenOneElseTheWorldsMainCamera) {
    World world;
    world.Frame();
    EXPECT_EQ(PaintInput::GetCamera(world), nullptr);
    const auto mainCamera = [](World& in) {
        GameObject* go = in.CreateGameObject("Main Camera");
        go->tag = "MainCamera";
        return go->AddComponent<Camera>();
    };
    Camera* inWorld = mainCamera(world);
    // This camera carries no MainCamera tag, so it is returned only when passed in.
    Camera* other = world.CreateGameObject("Other")->AddComponent<Camera>();
    World newer;
    Camera* inNewer = mainCamera(newer);
    newer.Frame();
    EXPECT_EQ(PaintInput::GetCamera(world), inWorld);
    EXPECT_EQ(PaintInput::GetCamera(newer), inNewer);
    EXPECT_EQ(PaintInput::GetCamera(world, other), other);
}

// Naming itself as the base's template argument lets Instances return Counter pointers without a
// cast.
class Counter final : public LinkedBehaviour<Counter> {
    NF_COMPONENT(Counter)
};

TEST(LinkedBehaviour, ListsEnabledInstancesOnly) {
    World world;
    Counter* a = world.CreateGameObject("A")->AddComponent<Counter>();
    Counter* b = world.CreateGameObject("B")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instances(world), (std::vector<Counter*>{a, b}));
    // Switching the component off or on changes the list at once, with no frame in between.
    a->SetEnabled(false);
    EXPECT_EQ(Counter::Instances(world), (std::vector<Counter*>{b}));
    a->SetEnabled(true);
    world.Destroy(&b->gameObject());
    // The destroyed object's component is looked for only after a frame has run, which lets
    // Destroy take effect.
    world.Frame();
    EXPECT_EQ(Counter::Instances(world), (std::vector<Counter*>{a}));
}

TEST(LinkedBehaviour, EachWorldListsItsOwn) {
    World first;
    World second;
    Counter* a = first.CreateGameObject("A")->AddComponent<Counter>();
    Counter* b = second.CreateGameObject("B")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instances(first), (std::vector<Counter*>{a}));
    EXPECT_EQ(Counter::Instances(second), (std::vector<Counter*>{b}));
}

}  // namespace
}  // namespace nf
