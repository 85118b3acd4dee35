/*
 * Places colliders in a small world, casts rays at them or lets them overlap, and compares what
 * the physics system reports with values worked out by hand. Ray tests query straight after
 * placing or moving an object, with no frame run in between. Contact tests attach a component that
 * reacts to contacts, run frames and then read what it gathered, because contacts are delivered
 * while the world runs a frame. A move therefore shows up as a contact after the next frame, and
 * leaving takes a frame spent apart. The last test needs no world: it builds shapes by hand and
 * calls the overlap function directly.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"

namespace nf {
namespace {

// Compares component by component, so each axis may be off by eps on its own and a failure names
// the axis.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PhysicsWorld : public ::testing::Test {
protected:
    // Builds a mesh quad whose front looks along -z while unturned, so a ray going towards +z hits
    // it. The mesh spans -1 to 1 in x and y, and the scale is the same on all axes: scale 3 makes
    // it reach from -3 to 3. Tests that need uneven or mirrored scales set them on the returned
    // object afterwards.
    GameObject* Quad(const Vector3& position, const Vector3& euler = {0, 0, 0}, float scale = 1) {
        GameObject* go = world.CreateGameObject("Quad");
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        go->transform().SetLocalScale(Vector3(scale));
        go->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad(2));
        go->AddComponent<MeshCollider>();
        return go;
    }
    // Makes an object with one collider of type C and returns the collider, so a test can adjust
    // it further; its object is reached through gameObject(). The collider keeps its default size,
    // which for a box is 1 along each side.
    template <class C>
    C* Shape(const std::string& name, const Vector3& position, int layer = 0) {
        GameObject* go = world.CreateGameObject(name);
        go->layer = layer;
        go->transform().SetPosition(position);
        return go->AddComponent<C>();
    }
    World world;
    // Must stay declared after world: members are initialised in declaration order, and this one
    // is obtained from world.
    Physics& physics = Physics::Of(world);
};

// One ray at the unscaled quad and the texture coordinate expected there. The quad is 2 wide, so
// uv = (aim + 1) / 2: an aim of -0.5 gives 0.25, and 0.9 gives 0.95.
struct QuadHit {
    Vector2 aim;  // x, y on the quad's plane
    Vector2 uv;
};

TEST_F(PhysicsWorld, RayHitsTexturedQuadWithPointNormalAndUv) {
    GameObject* quad = Quad({0, 0, 5});
    for (const QuadHit& c : {QuadHit{{0, 0}, {0.5f, 0.5f}}, QuadHit{{-0.5f, 0.5f}, {0.25f, 0.75f}},
                             QuadHit{{0.9f, -0.9f}, {0.95f, 0.05f}}}) {
        // The ray starts at z = 0 and the quad stands at z = 5, so the distance is 5 wherever it
        // is hit.
        auto hit = physics.Raycast(Ray({c.aim.x, c.aim.y, 0}, {0, 0, 1}));
        ASSERT_TRUE(hit);
        ExpectNear(hit->point, {c.aim.x, c.aim.y, 5});
        ExpectNear(hit->normal, {0, 0, -1});
        EXPECT_NEAR(hit->distance, 5, 1e-4f);
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f);
        EXPECT_EQ(hit->collider, quad->GetComponent<MeshCollider>());
        EXPECT_GE(hit->triangleIndex, 0);
    }
    // Three ways to miss: x = 1.5 lies past the quad's edge at 1, a reach of 4.9 ends short of the
    // plane at 5, and a ray going towards -z meets the side that faces away.
    EXPECT_FALSE(physics.Raycast(Ray({1.5f, 0, 0}, {0, 0, 1})));         // beside it
    EXPECT_FALSE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.9f));       // too short
    EXPECT_FALSE(physics.Raycast(Ray({0, 0, 10}, {0, 0, -1})));           // from behind: back face
}

TEST_F(PhysicsWorld, TurnedAndScaledQuadKeepsItsUvAndFacesTheRay) {
    // A board lying flat facing up, as seen by a camera looking down.
    Quad({0, 0, 0}, {90, 0, 0}, 3);
    // The turn of 90 degrees about x brings the front from -z to +y, and scale 3 makes the board
    // reach from -3 to 3. The hit at 1.5 is then (1.5 + 3) / 6 = 0.75 of the way across, in both
    // texture directions.
    auto hit = physics.Raycast(Ray({1.5f, 10, 1.5f}, {0, -1, 0}));
    ASSERT_TRUE(hit);
    ExpectNear(hit->normal, {0, 1, 0});
    ExpectNear(hit->point, {1.5f, 0, 1.5f});
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-4f);
}

// Rays are cast in the mesh's own space: squashed, mirrored and moved objects are hit where they are
// in the world, with world distances and normals, and a mirror turns the side they face.
struct TransformedQuadCase {
    // Shown by SCOPED_TRACE when a check fails, to tell which row of the table it was.
    const char* what;
    Vector3 scale;
    Ray ray;
    // When false, the expected point, normal and uv are left empty and are not compared.
    bool hits;
    Vector3 point, normal;
    Vector2 uv;
};

TEST_F(PhysicsWorld, SquashedMirroredAndMovedQuadsAreHitWhereTheyAre) {
    // The scale (2, 0.5, 1) makes the quad reach 2 in x and 0.5 in y, so the point (1.8, 0.4) has
    // uv ((1.8 / 2 + 1) / 2, (0.4 / 0.5 + 1) / 2) = (0.95, 0.9). The slanted ray drifts 0.2 in x
    // for each unit of z and arrives at x = 1, a quarter of the width right of the centre, hence u
    // = 0.75. Mirrored in x, the world point 0.5 is -0.5 on the mesh, hence u = 0.25.
    const TransformedQuadCase cases[] = {
        {"squashed", {2, 0.5f, 1}, Ray({1.8f, 0.4f, 0}, {0, 0, 1}), true, {1.8f, 0.4f, 5}, {0, 0, -1}, {0.95f, 0.9f}},
        {"squashed, beside it", {2, 0.5f, 1}, Ray({0, 0.6f, 0}, {0, 0, 1}), false, {}, {}, {}},
        {"aslant", {2, 0.5f, 1}, Ray({0, 0, 0}, {0.2f, 0, 1}), true, {1, 0, 5}, {0, 0, -1}, {0.75f, 0.5f}},
        {"mirrored, from the front it had", {-1, 1, 1}, Ray({0.5f, 0, 0}, {0, 0, 1}), false, {}, {}, {}},
        {"mirrored, from its new front", {-1, 1, 1}, Ray({0.5f, 0, 10}, {0, 0, -1}), true, {0.5f, 0, 5}, {0, 0, 1}, {0.25f, 0.5f}},
    };
    GameObject* quad = Quad({0, 0, 5});
    for (const TransformedQuadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same quad is rescaled for each row, so a row also checks that nothing of the scale
        // before it lingers.
        quad->transform().SetLocalScale(c.scale);
        const auto hit = physics.Raycast(c.ray);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        ExpectNear(hit->point, c.point);
        ExpectNear(hit->normal, c.normal);
        // Distance is measured in world units along the ray, whatever the length of its direction
        // or the scale of the quad: the slanted ray expects sqrt(26), about 5.1, not 5.
        EXPECT_NEAR(hit->distance, glm::length(c.point - c.ray.origin), 1e-4f);
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f);
    }
    // Moved after a first ray, it is hit at its new place.
    quad->transform().SetLocalScale(Vector3(1));
    ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1})));
    quad->transform().SetPosition({3, 0, 7});
    EXPECT_FALSE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1})));
    const auto moved = physics.Raycast(Ray({3, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->distance, 7, 1e-4f);
}

TEST_F(PhysicsWorld, LayerMasksAndTheIgnoreRaycastLayer) {
    // Three shapes stand in one line on different layers, the nearest to the ray on the ignored
    // layer. Their order along z decides the results below, so moving one changes which is
    // expected.
    Shape<SphereCollider>("Near", {0, 0, 3}, 5)->radius = 0.5f;
    Shape<BoxCollider>("Far", {0, 0, 8}, 0);
    Shape<SphereCollider>("Ignored", {0, 0, 1}, Physics::kIgnoreRaycastLayer);
    Ray ray({0, 0, 0}, {0, 0, 1});

    // Without a mask the ignored layer is left out, so the sphere at z = 1 is passed over. The
    // next one has its centre at 3 and radius 0.5, so it is met at 2.5.
    auto nearest = physics.Raycast(ray);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->gameObject().name, "Near");
    EXPECT_NEAR(nearest->distance, 2.5f, 1e-4f);
    ExpectNear(nearest->normal, {0, 0, -1});

    // A mask holds one bit for each layer. 1 << 0 admits layer 0 alone, so the ray passes through
    // the nearer sphere on layer 5 and meets the box's front face at 8 - 0.5 = 7.5.
    auto far = physics.Raycast(ray, Physics::kInfinity, 1 << 0);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->collider->gameObject().name, "Far");
    EXPECT_NEAR(far->distance, 7.5f, 1e-4f);
    ExpectNear(far->normal, {0, 0, -1});

    EXPECT_EQ(physics.Raycast(ray, Physics::kInfinity, Physics::kAllLayers)->collider->gameObject().name, "Ignored");
    EXPECT_FALSE(physics.Raycast(ray, Physics::kInfinity, 1 << 7));

    // The hits come sorted from nearest to farthest, not in the order the objects were made: the
    // last one made is first here.
    auto all = physics.RaycastAll(ray, Physics::kInfinity, Physics::kAllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject().name, "Ignored");
    EXPECT_EQ(all[2].collider->gameObject().name, "Far");
}

TEST_F(PhysicsWorld, DisabledCollidersAndInactiveObjectsAreNotHit) {
    auto* box = Shape<BoxCollider>("Box", {0, 0, 5});
    Ray ray({0, 0, 0}, {0, 0, 1});
    box->SetEnabled(false);
    EXPECT_FALSE(physics.Raycast(ray));
    // Each switch is turned back on before the next is tried, so that every miss has a single
    // cause.
    box->SetEnabled(true);
    box->gameObject().SetActive(false);
    EXPECT_FALSE(physics.Raycast(ray));
    box->gameObject().SetActive(true);
    EXPECT_TRUE(physics.Raycast(ray));
    // A trigger is left out of queries through the setting on the physics system; the collider
    // itself stays enabled and its object active.
    physics.queriesHitTriggers = false;
    box->isTrigger = true;
    EXPECT_FALSE(physics.Raycast(ray));
}

// Records every contact its object receives.
class ContactLog final : public Component {
    NF_COMPONENT(ContactLog)
public:
    // Names rather than pointers, so that an entry can still be read after the other object is
    // gone.
    std::vector<std::string> triggers;
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject().name); }
    // Keeps a copy, because the tests read the contact after the frame that delivered it.
    void OnCollisionEnter(const Collision& c) override { collisions.push_back(c); }
};

TEST_F(PhysicsWorld, TriggerEntryIsReportedOnceToBothSidesAndAgainAfterLeaving) {
    auto* saw = Shape<SphereCollider>("Saw", {-5, 0, 0});
    // One trigger in a pair is enough to make it a trigger contact: both objects get
    // OnTriggerEnter, and neither gets OnCollisionEnter.
    saw->isTrigger = true;
    auto* sawLog = saw->gameObject().AddComponent<ContactLog>();
    auto* key = Shape<BoxCollider>("Key", {0, 0, 0});
    auto* keyLog = key->gameObject().AddComponent<ContactLog>();

    world.Frame();
    EXPECT_TRUE(sawLog->triggers.empty());
    // The box ends at x = 0.5, just 0.1 from the sphere's centre, so they overlap. The five frames
    // that follow must add one entry in all, not one each.
    saw->transform().SetPosition({0.6f, 0, 0});  // overlapping the key
    for (int i = 0; i < 5; ++i) world.Frame();
    EXPECT_EQ(sawLog->triggers, (std::vector<std::string>{"Key"}));
    EXPECT_EQ(keyLog->triggers, (std::vector<std::string>{"Saw"}));
    EXPECT_TRUE(sawLog->collisions.empty());

    saw->transform().SetPosition({5, 0, 0});
    // This frame apart is what ends the contact. Without it the saw would go from one overlapping
    // place to another and no second entry would be reported.
    world.Frame();
    saw->transform().SetPosition({0, 0.9f, 0});
    world.Frame();
    world.Frame();
    EXPECT_EQ(sawLog->triggers.size(), 2u);

    // Disabling and enabling a side counts as leaving and entering.
    key->SetEnabled(false);
    world.Frame();
    key->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(keyLog->triggers.size(), 3u);
}

TEST_F(PhysicsWorld, EveryPairStillTouchingIsReportedOnlyOnce) {
    auto* saw = Shape<SphereCollider>("Saw", {0, 0, 0});
    saw->isTrigger = true;
    auto* sawLog = saw->gameObject().AddComponent<ContactLog>();
    std::vector<ContactLog*> keyLogs;
    // Neighbouring keys are 0.4 apart and 1 wide, so they overlap each other as well. Neither of
    // such a pair is a trigger, so those contacts stay out of the trigger lists, and each key
    // expects the saw alone.
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
        keyLogs.push_back(Shape<BoxCollider>("Key", {x, 0.5f, 0})->gameObject().AddComponent<ContactLog>());
    for (int i = 0; i < 6; ++i) world.Frame();
    EXPECT_EQ(sawLog->triggers.size(), keyLogs.size());
    for (const ContactLog* log : keyLogs) EXPECT_EQ(log->triggers, (std::vector<std::string>{"Saw"}));
}

// Destroys the object it touches, as a key pick-up does.
class Collector final : public Component {
    NF_COMPONENT(Collector)
public:
    int collected = 0;
    void OnTriggerEnter(Collider& other) override {
        // The rock touches the saw too, and the tag keeps it from being collected.
        if (!other.CompareTag("Key")) return;
        ++collected;
        world().Destroy(&other.gameObject());
    }
};

TEST_F(PhysicsWorld, DestroyingTheOtherObjectInsideTheContactIsSafe) {
    auto* saw = Shape<SphereCollider>("Saw", {0, 0, 0});
    saw->isTrigger = true;
    auto* collector = saw->gameObject().AddComponent<Collector>();
    // Both keys touch the saw in the same frame, so the second contact is handled after the first
    // key has been given to Destroy. The second frame checks that neither key is counted again.
    Shape<SphereCollider>("Key", {0.5f, 0, 0})->gameObject().tag = "Key";
    Shape<SphereCollider>("Key", {-0.5f, 0, 0})->gameObject().tag = "Key";
    Shape<SphereCollider>("Rock", {0, 0.5f, 0});
    world.Frame();
    world.Frame();
    EXPECT_EQ(collector->collected, 2);
    EXPECT_EQ(world.Find("Key"), nullptr);
    EXPECT_NE(world.Find("Rock"), nullptr);
}

TEST_F(PhysicsWorld, CollisionsCarryContactPointsOnBothShapes) {
    auto* a = Shape<BoxCollider>("A", {0, 0, 0});
    // The boxes overlap by 0.2 in x, 0.8 in y and 1 in z. The push apart is expected along x,
    // where the overlap is smallest, so the normal towards A has a negative x.
    auto* b = Shape<BoxCollider>("B", {0.8f, 0.2f, 0});
    auto* logA = a->gameObject().AddComponent<ContactLog>();
    auto* logB = b->gameObject().AddComponent<ContactLog>();
    world.Frame();
    world.Frame();
    ASSERT_EQ(logA->collisions.size(), 1u);
    ASSERT_EQ(logB->collisions.size(), 1u);
    const Collision& c = logA->collisions[0];
    EXPECT_EQ(c.collider, b);
    EXPECT_EQ(c.gameObject, &b->gameObject());
    ASSERT_GT(c.contactCount(), 0);
    for (const ContactPoint& p : c.contacts) {
        // A contact point has to belong to both boxes: the closest point of each must lie within a
        // thousandth of it.
        EXPECT_LE(glm::length(a->ClosestPoint(p.point) - p.point), 1e-3f);
        EXPECT_LE(glm::length(b->ClosestPoint(p.point) - p.point), 1e-3f);
        EXPECT_EQ(p.thisCollider, a);
        EXPECT_LT(p.normal.x, 0);  // pointing from B towards A
    }
    // GetContacts fills no more than the buffer holds and returns how many it wrote, so one slot
    // gives 1.
    std::vector<ContactPoint> buffer(1);
    EXPECT_EQ(c.GetContacts(buffer), 1);
}

TEST_F(PhysicsWorld, MeshAgainstBoxAndSphereTouchesOnlyWhenCrossing) {
    GameObject* quad = Quad({0, 0, 0});
    auto* log = quad->AddComponent<ContactLog>();
    // Both shapes start clear of the first quad: the box begins at z = 1.5, and the ball is level
    // with the quad but beyond its edge at x = 1.
    auto* box = Shape<BoxCollider>("Box", {0, 0, 2});
    auto* sphere = Shape<SphereCollider>("Ball", {3, 0, 0.4f});
    Quad({0, 0, 0}, {0, 90, 0});  // another mesh crossing it: meshes never touch each other
    world.Frame();
    EXPECT_TRUE(log->collisions.empty());
    // The box now reaches from z = -0.2 to 0.8 and so passes through the plane at z = 0, where the
    // contact points must lie.
    box->transform().SetPosition({0.5f, 0, 0.3f});  // crosses the quad's plane
    sphere->transform().SetPosition({0.9f, 0.9f, 0.4f});
    world.Frame();
    ASSERT_EQ(log->collisions.size(), 2u);
    for (const Collision& c : log->collisions)
        for (const ContactPoint& p : c.contacts) EXPECT_NEAR(p.point.z, 0, 1e-3f);
}

TEST_F(PhysicsWorld, PartsOfOneBodyNeverTouch) {
    auto* parent = Shape<BoxCollider>("Body", {0, 0, 0});
    auto* log = parent->gameObject().AddComponent<ContactLog>();
    GameObject* child = world.CreateGameObject("Arm", &parent->transform());
    child->AddComponent<SphereCollider>();
    // Two overlapping neighbours are covered: a sphere on a child object and a second collider on
    // the same object. Neither may report a contact to the body.
    parent->gameObject().AddComponent<SphereCollider>();
    world.Frame();
    EXPECT_TRUE(log->collisions.empty());
    EXPECT_TRUE(log->triggers.empty());
}

TEST(PhysicsShapes, SphereAndBoxOverlapTable) {
    struct Case {
        const char* name;
        ColliderShape a, b;
        bool touch;
    };
    // The bounds are given by their full size, hence 2 * r. They have to enclose the sphere, as
    // shapes are built here without a collider to work them out.
    auto sphere = [](Vector3 c, float r) {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = c;
        s.radius = r;
        s.bounds = Bounds(c, Vector3(2 * r));
        return s;
    };
    auto box = [](Vector3 c, Vector3 half, Quaternion q = Quaternion(1, 0, 0, 0)) {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.box.center = c;
        s.box.halfSize = half;
        // The axes are the unit axes turned by q, which defaults to no turn (w comes first).
        // Centre, half size and axes are set before the bounds are taken from the box.
        s.box.axes = {q * Vector3(1, 0, 0), q * Vector3(0, 1, 0), q * Vector3(0, 0, 1)};
        s.bounds = s.box.bounds();
        return s;
    };
    Quaternion turned = QuaternionFromEuler({0, 0, 45});
    // The sphere near the corner is sqrt(0.6² + 0.6²) = 0.85 from the box's edge, more than its
    // radius of 0.8, though their bounds overlap. The box turned by 45 degrees reaches 1.41 along
    // x: it touches the box that begins at 1.1, but along the diagonal it ends at 1, while the box
    // beyond its face begins at 1.98.
    const Case cases[] = {
        {"SpheresApart", sphere({0, 0, 0}, 1), sphere({2.1f, 0, 0}, 1), false},
        {"SpheresTouching", sphere({0, 0, 0}, 1), sphere({1.9f, 0, 0}, 1), true},
        {"SphereNearBoxCorner", sphere({1.6f, 1.6f, 0}, 0.8f), box({0, 0, 0}, {1, 1, 1}), false},
        {"SphereOnBoxFace", sphere({1.6f, 0, 0}, 0.8f), box({0, 0, 0}, {1, 1, 1}), true},
        {"SphereInsideBox", sphere({0, 0, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}), true},
        // Boxes whose bounds overlap but which a separating axis keeps apart.
        {"TurnedBoxesApart", box({0, 0, 0}, {1, 1, 1}, turned), box({1.9f, 1.9f, 0}, {0.5f, 0.5f, 0.5f}), false},
        {"TurnedBoxesTouching", box({0, 0, 0}, {1, 1, 1}, turned), box({1.6f, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"BoxInsideBox", box({0, 0, 0}, {2, 2, 2}), box({0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector3> points;
        // The result must not depend on the order of the shapes. The list of points is optional,
        // and it is filled exactly when the shapes touch.
        EXPECT_EQ(Physics::Touch(c.a, c.b, &points), c.touch);
        EXPECT_EQ(Physics::Touch(c.b, c.a, nullptr), c.touch);
        EXPECT_EQ(points.empty(), !c.touch);
    }
}

}  // namespace
}  // namespace nf
