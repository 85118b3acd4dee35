/*
 * Tests how a World creates, wakes, updates, finds and destroys game objects and their components,
 * and how transforms behave when reparented. Recorder components append their callbacks to one
 * global log, and the lifecycle tests compare that log with an exact expected sequence. The log
 * outlives each World, so it has to be cleared before the part of a test that is being checked.
 * Ref handles show whether an object is gone without touching its memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

using namespace nf;

namespace {

// Shared by all Recorders, whatever World they live in, so the order of callbacks between
// different objects can be checked too.
std::vector<std::string> g_Events;

// Writes "label.Callback" for each lifecycle call. The label is read at the time of the call, so
// events logged before it is set start with "?".
class Recorder : public Behaviour {
    NF_COMPONENT(Recorder)
public:
    std::string label = "?";
    void Awake() override { g_Events.push_back(label + ".Awake"); }
    void OnEnable() override { g_Events.push_back(label + ".OnEnable"); }
    void Start() override { g_Events.push_back(label + ".Start"); }
    void Update() override { g_Events.push_back(label + ".Update"); }
    void LateUpdate() override { g_Events.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_Events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_Events.push_back(label + ".OnDestroy"); }
};

class Manager : public Behaviour {
    NF_COMPONENT(Manager)
public:
    // Static, so it outlives the World of a test. The test that fills it must also destroy the
    // instance, or a later claim would meet a leftover reference.
    static Ref<Manager> instance;
    void Awake() override { ClaimPersistentInstance(instance, *this); }
};
Ref<Manager> Manager::instance;

// The label is set after AddComponent returns. Unless a placement holds Awake back, it therefore
// names only the callbacks from Start onwards.
Recorder* AddRecorder(GameObject* go, const std::string& label) {
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
}

// gtest builds a new fixture, and with it a new World, for each test, but the log is global and
// must be emptied by hand.
struct WorldFixture : ::testing::Test {
    World world;
    void SetUp() override { g_Events.clear(); }
};

// Placing a tree the way templates do: components attached under BeginPlacement, woken at EndPlacement.
GameObject* PlaceTree(World& w, bool childActive) {
    w.BeginPlacement();
    GameObject* root = w.CreateGameObject("root");
    GameObject* a = w.CreateGameObject("a", &root->transform());
    GameObject* b = w.CreateGameObject("b", &root->transform());
    GameObject* a1 = w.CreateGameObject("a1", &a->transform());
    // Set before the components are attached, so with childActive false neither a nor its child a1
    // is woken by EndPlacement.
    a->SetActive(childActive);
    // The objects were created in the order root, a, b, a1, but wake-up is expected depth first:
    // root, a, a1, b.
    for (auto [go, label] : {std::pair{root, "root"}, {a, "a"}, {a1, "a1"}, {b, "b"}}) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;  // fields are set before Awake runs
    }
    w.EndPlacement(root);
    return root;
}

}  // namespace

TEST_F(WorldFixture, LifecycleOrder) {
    struct Case {
        const char* name;
        bool childActive;
        std::vector<std::string> afterPlacement;
    };
    const std::vector<Case> cases = {
        {"all active, hierarchy order",
         true,
         {"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake", "b.OnEnable"}},
        {"inactive subtree skipped", false, {"root.Awake", "root.OnEnable", "b.Awake", "b.OnEnable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per case, so each case takes its own World and clears
        // the log itself.
        World w;
        g_Events.clear();
        PlaceTree(w, c.childActive);
        EXPECT_EQ(g_Events, c.afterPlacement);
    }
}

TEST_F(WorldFixture, StartRunsOnceBeforeFirstUpdateAndLateUpdateFollows) {
    GameObject* go = world.CreateGameObject("go");
    AddRecorder(go, "r");  // on an active object Awake and OnEnable run inside AddComponent, before the label is set
    world.Frame();
    world.Frame();
    EXPECT_EQ(g_Events, (std::vector<std::string>{"?.Awake", "?.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                  "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldFixture, ActivatingLaterWakesOnceAndDeactivatingDisables) {
    GameObject* root = PlaceTree(world, false);
    ASSERT_NE(root->transform().Find("a"), nullptr);
    GameObject* a = &root->transform().Find("a")->gameObject();
    // Drops the wake-up events of root and b, so that only what SetActive causes is compared.
    g_Events.clear();
    a->SetActive(true);
    EXPECT_EQ(g_Events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable"}));
    g_Events.clear();
    a->SetActive(false);
    a->SetActive(true);
    // The second activation brings OnEnable without Awake, since Awake belongs to the first
    // activation only. The parent comes before the child in both directions.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"a.OnDisable", "a1.OnDisable", "a.OnEnable", "a1.OnEnable"}));
}

TEST_F(WorldFixture, DestroyIsDeferredToTheEndOfTheFrameAndRefsExpire) {
    GameObject* go = world.CreateGameObject("go");
    Recorder* r = AddRecorder(go, "r");
    GameObject* child = world.CreateGameObject("child", &go->transform());
    Ref<Recorder> ref(r);
    Ref<GameObject> childRef(child);
    // Lets Start and the first Update happen before the log is cleared, leaving only the events of
    // the destruction to compare.
    world.Frame();
    g_Events.clear();

    world.Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go->IsAlive());
    world.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.Roots().size(), 0u);
    // No r.Update is expected: a component whose object was marked between frames is not updated
    // again. The child has no Recorder, so its removal shows only through childRef.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(WorldFixture, DelayedDestroyWaitsForGameTime) {
    GameObject* go = world.CreateGameObject("go");
    Ref<GameObject> ref(go);
    // Half a second is 30 frames of 1/60 s. Two frames follow the first 29 here, so this test
    // allows one frame of slack; the test after a long run demands the exact frame.
    world.Destroy(go, 0.5f);
    for (int i = 0; i < 29; ++i) world.Frame();  // 29/60 s
    EXPECT_TRUE(ref);
    world.Frame();
    world.Frame();
    EXPECT_FALSE(ref);
}

TEST_F(WorldFixture, APendingDestroyOfAnObjectRemovedFirstTouchesNothingElse) {
    // Objects made after the removal may reuse the removed object's memory.
    const std::vector<std::pair<const char*, void (*)(World&, GameObject&, GameObject&)>> removals = {
        {"its parent destroyed", [](World& w, GameObject& parent, GameObject&) { w.Destroy(&parent); }},
        {"destroyed at once", [](World& w, GameObject&, GameObject& child) { w.DestroyImmediate(&child); }},
        {"a screen change", [](World& w, GameObject&, GameObject&) { w.DestroyScreenObjects(); }},
    };
    for (const auto& [name, remove] : removals) {
        SCOPED_TRACE(name);
        GameObject* parent = world.CreateGameObject("parent");
        GameObject* child = world.CreateGameObject("child", &parent->transform());
        // Leaves a delayed destroy pending for 30 frames, while the removal below takes the object
        // away earlier.
        world.Destroy(child, 0.5f);
        remove(world, *parent, *child);
        // Destroying the parent is deferred, so a frame must end before the new objects are made;
        // otherwise no memory would be free for reuse.
        world.Frame();
        std::vector<Ref<GameObject>> later;
        for (int i = 0; i < 8; ++i) later.emplace_back(world.CreateGameObject("later"));
        // One second of frames carries the clock past the due time of the old request. If that
        // request still acted on a bare address, it could destroy one of the new objects.
        for (int i = 0; i < 60; ++i) world.Frame();
        for (const Ref<GameObject>& ref : later) EXPECT_TRUE(ref);
        for (const Ref<GameObject>& ref : later) world.Destroy(ref.Get());
        world.Frame();
    }
}

TEST(WorldTime, LongRunsOfFixedFramesDoNotDrift) {
    struct Case {
        float timeScale;
        double gameSeconds;  // after 60,000 frames of 1/60 s
    };
    for (const Case c : {Case{1.0f, 1000.0}, Case{0.5f, 500.0}, Case{0.0f, 0.0}}) {
        World w;
        w.time().timeScale = c.timeScale;
        // 1/60 has no exact binary form, so adding it 60,000 times in float could gather more
        // error than the 1e-3 allowed below.
        for (int i = 0; i < 60'000; ++i) w.Frame();
        EXPECT_EQ(w.time().frameCount, 60'000);
        EXPECT_NEAR(w.time().time, c.gameSeconds, 1e-3) << "time scale " << c.timeScale;
        // Unscaled time ignores timeScale: it reaches 1000 s even when game time stands still at
        // scale 0.
        EXPECT_NEAR(w.time().unscaledTime, 1000.0, 1e-3) << "time scale " << c.timeScale;
        EXPECT_FLOAT_EQ(w.time().deltaTime, c.timeScale / 60.0f);
    }
}

TEST_F(WorldFixture, DelayedCallsAfterALongRunFireOnTime) {
    // Brings the clock to 1000 s first, where rounding in the due time or the running time could
    // shift the call by a frame.
    for (int i = 0; i < 60'000; ++i) world.Frame();
    GameObject* go = world.CreateGameObject("go");
    Ref<GameObject> ref(go);
    world.Destroy(go, 0.5f);
    for (int i = 0; i < 29; ++i) world.Frame();
    EXPECT_TRUE(ref) << "29 of 30 frames";
    world.Frame();
    EXPECT_FALSE(ref) << "due on the 30th frame";
}

TEST_F(WorldFixture, DestroyingAComponentLeavesTheObject) {
    GameObject* go = world.CreateGameObject("go");
    Recorder* r = AddRecorder(go, "r");
    world.Destroy(r);
    world.Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(WorldFixture, PersistentSingletonKeepsTheFirstInstanceAcrossScreens) {
    GameObject* first = world.CreateGameObject("Manager");
    Manager* m1 = first->AddComponent<Manager>();
    GameObject* copy = world.CreateGameObject("Manager (copy)");
    // Awake runs inside AddComponent, so the first Manager has already claimed the instance. The
    // loser's whole GameObject is expected to go by the end of the frame, not just its component.
    copy->AddComponent<Manager>();
    Ref<GameObject> copyRef(copy);
    world.Frame();
    EXPECT_EQ(Manager::instance.Get(), m1);
    EXPECT_FALSE(copyRef);

    world.CreateGameObject("screen object");
    world.DestroyScreenObjects();
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0], first);

    // The static reference must empty itself when its target dies, which also leaves nothing
    // behind for other tests.
    world.DestroyImmediate(first);
    EXPECT_FALSE(Manager::instance);
}

TEST_F(WorldFixture, FindAndGetComponentsHonourActiveFlags) {
    GameObject* root = PlaceTree(world, false);
    // Only root and b are active; passing true adds the inactive a and a1. FindObjectsOfType and
    // World::Find skip inactive objects, while Transform::Find still reaches them by path.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 4u);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(world.Find("a1"), nullptr);
    EXPECT_NE(world.Find("b"), nullptr);
    // The search starts at the object itself, so a1 yields its own Recorder and not the one on a.
    EXPECT_EQ(root->transform().Find("a/a1")->gameObject().GetComponentInParent<Recorder>()->label, "a1");
}

TEST(Transform, SetParentKeepsWorldOrLocalPose) {
    World w;
    GameObject* parent = w.CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = w.CreateGameObject("child");
    child->transform().SetPosition({10, 0, 5});

    // With true the world pose is kept: the child stays at (10, 0, 5) with world scale 1, although
    // the parent is moved, turned and scaled by 2.
    child->transform().SetParent(&parent->transform(), true);
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-5);

    GameObject* other = w.CreateGameObject("other");
    other->transform().SetLocalPosition({1, 0, 0});
    other->transform().SetParent(&parent->transform(), false);
    // With false the local numbers are kept, so the world position changes with the new parent.
    EXPECT_EQ(other->transform().localPosition(), Vector3(1, 0, 0));
    // local (1,0,0), scaled by 2 and turned 90 degrees about +y: world offset (0,0,-2)
    Vector3 q = other->transform().position();
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.z, -2, 1e-4);
}

TEST(Transform, SiblingOrderAndCycleRefused) {
    World w;
    GameObject* p = w.CreateGameObject("p");
    GameObject* a = w.CreateGameObject("a", &p->transform());
    GameObject* b = w.CreateGameObject("b", &p->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    // a is a child of p, so this would close a loop. The call must leave p a root.
    p->transform().SetParent(&a->transform());
    EXPECT_EQ(p->transform().parent(), nullptr);
}
