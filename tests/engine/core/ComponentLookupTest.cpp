/*
 * Checks how components are found on an object and how a frame walks their Update and LateUpdate
 * hooks. The test components append a line to one shared list when a hook runs, so comparing that
 * list shows both which hooks ran and in what order. Lookups are compared with what dynamic_cast
 * gives. The later tests change the hierarchy during or between frames and check that the next
 * walk follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using namespace nf;

namespace {

// Shared by the components in these tests. The fixture clears it before each test, and some tests
// clear it again between frames.
std::vector<std::string> g_Calls;

// An interface that is not the first base, so finding it moves the pointer.
class IPing {
public:
    virtual ~IPing() = default;
    virtual std::string Ping() const = 0;
};

// Overrides no hook, so a walk should pass it by.
class Quiet : public Component {
    NF_COMPONENT(Quiet)
};

class Ticker : public Behaviour, public IPing {
    NF_COMPONENT(Ticker)
public:
    std::string label;
    void Update() override { g_Calls.push_back(label + ".Update"); }
    std::string Ping() const override { return label; }
};

class LateTicker : public Behaviour {
    NF_COMPONENT(LateTicker)
public:
    void LateUpdate() override { g_Calls.push_back("late.LateUpdate"); }
};

// Derived without declaring itself: it inherits Ticker's declaration but overrides LateUpdate.
class UndeclaredTicker : public Ticker {
public:
    // Update still comes from Ticker, so this class writes a line in both phases.
    void LateUpdate() override { g_Calls.push_back(label + ".LateUpdate"); }
};

struct ComponentLookup : ::testing::Test {
    World world;
    void SetUp() override { g_Calls.clear(); }
};

TEST_F(ComponentLookup, FindsClassesBasesAndInterfacesAsDynamicCastDoes) {
    GameObject* go = world.CreateGameObject("Holder");
    go->AddComponent<Quiet>();
    Ticker* ticker = go->AddComponent<Ticker>();
    ticker->label = "t";
    EXPECT_EQ(go->GetComponent<Ticker>(), ticker);
    EXPECT_EQ(go->GetComponent<Behaviour>(), ticker);
    EXPECT_EQ(go->GetComponent<LateTicker>(), nullptr);
    IPing* ping = go->GetComponent<IPing>();
    // IPing is the second base, so its address differs from that of the Component part. Handing
    // back the Component address unchanged would fail here.
    ASSERT_EQ(ping, dynamic_cast<IPing*>(static_cast<Component*>(ticker)));
    EXPECT_EQ(ping->Ping(), "t");
    // Asked again (the remembered answer) and from another object of another mix of types.
    EXPECT_EQ(go->GetComponent<IPing>(), ping);
    GameObject* other = world.CreateGameObject("Other");
    other->AddComponent<LateTicker>();
    // A remembered answer for the first object's types must not leak to an object without an
    // IPing.
    EXPECT_EQ(other->GetComponent<IPing>(), nullptr);
    EXPECT_EQ(other->GetComponents<Component>().size(), 2u);  // the Transform and the LateTicker
    // A lookup made from a component searches the object it sits on.
    EXPECT_EQ(ticker->GetComponent<Quiet>(), go->GetComponents<Quiet>().front());
}

TEST_F(ComponentLookup, OnlyTheHooksAClassOverridesAreWalkedAndUndeclaredClassesGetEvery) {
    GameObject* go = world.CreateGameObject("Holder");
    const Component* quiet = go->AddComponent<Quiet>();
    Ticker* ticker = go->AddComponent<Ticker>();
    ticker->label = "t";
    const Component* late = go->AddComponent<LateTicker>();
    // Added after the LateTicker, which puts its LateUpdate second in the expected list.
    auto* undeclared = go->AddComponent<UndeclaredTicker>();
    undeclared->label = "u";
    EXPECT_FALSE(quiet->HasHook(kUpdateHook) || quiet->HasHook(kLateUpdateHook));
    EXPECT_TRUE(ticker->HasHook(kUpdateHook));
    EXPECT_FALSE(ticker->HasHook(kLateUpdateHook));
    EXPECT_FALSE(late->HasHook(kUpdateHook));
    EXPECT_TRUE(late->HasHook(kLateUpdateHook));
    // The declaration inherited from Ticker cannot tell that LateUpdate is overridden here, so the
    // class has to be given both hooks for its override to run.
    EXPECT_TRUE(undeclared->HasHook(kUpdateHook) && undeclared->HasHook(kLateUpdateHook));

    world.Frame();
    world.Frame();
    // Within a frame the Updates come before the LateUpdates, and each phase keeps the order in
    // which the components were added. The second frame must repeat the first exactly.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"t.Update", "u.Update", "late.LateUpdate", "u.LateUpdate",
                                                 "t.Update", "u.Update", "late.LateUpdate", "u.LateUpdate"}));
}

// An Update that adds objects and components: the next walk sees them, in hierarchy order.
class Spawner : public Behaviour {
    NF_COMPONENT(Spawner)
public:
    void Update() override {
        // Without this guard a new child would be made on every frame.
        if (spawned) return;
        spawned = true;
        // Made under the spawner's own transform, which places it ahead of "Later" in hierarchy
        // order.
        GameObject* child = world().CreateGameObject("Child", &transform());
        child->AddComponent<Ticker>()->label = "child";
    }
    bool spawned = false;
};

TEST_F(ComponentLookup, TheWalkFollowsObjectsAddedDuringAFrame) {
    GameObject* root = world.CreateGameObject("Root");
    root->AddComponent<Spawner>();
    world.CreateGameObject("Later")->AddComponent<Ticker>()->label = "later";
    world.Frame();
    // The child was added while Update was being walked, so its own Update waits for the next
    // frame.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"later.Update"}));
    g_Calls.clear();
    world.Frame();
    // The child belongs to Root and Root comes before Later, so it runs first although it was
    // created last.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"child.Update", "later.Update"}));
}

}  // namespace

namespace {

// The walk is kept between frames: reordering, deactivating and destroying still reach it.
TEST_F(ComponentLookup, TheKeptWalkFollowsOrderActivityAndDestruction) {
    GameObject* parent = world.CreateGameObject("Parent");
    auto child = [&](const char* label) {
        GameObject* go = world.CreateGameObject(label, &parent->transform());
        go->AddComponent<Ticker>()->label = label;
        return go;
    };
    GameObject* a = child("a");
    GameObject* b = child("b");
    // This first frame builds the walk that the changes below have to reach.
    world.Frame();
    g_Calls.clear();
    // Moves b in front of a, so the order in the next frame must turn round.
    b->transform().SetSiblingIndex(0);
    world.Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b.Update", "a.Update"}));
    g_Calls.clear();
    b->SetActive(false);
    world.Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Update"}));
    g_Calls.clear();
    // b takes its old place in the walk again when it is reactivated.
    b->SetActive(true);
    world.Destroy(a);  // left out of the walk at once, removed at the end of the frame
    world.Frame();
    world.Frame();
    // Two frames ran after the Destroy, each with one line from b and none from a.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b.Update", "b.Update"}));
}

}  // namespace
