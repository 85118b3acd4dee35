/*
 * Cuts wireframes with a plane at three levels: single edges, triangles, and whole meshes.
 * Clipping keeps the part on the non-positive side, and each crossed triangle adds the line where
 * the plane cuts it; in line mode only those lines are kept. A set merges equal segments before
 * they become a line mesh, so shared sides appear once. The world tests then place the source
 * under a transform, let a component follow a moving plane frame by frame, and cover two small
 * helper components.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/clipping/ClipPlaneMover.h"
#include "gameplay/clipping/MakePointIntersect.h"
#include "gameplay/clipping/WireFrameClipRenderer.h"
#include "tests/gameplay/GameplayFixture.h"

namespace nf::WireframeMesh {
namespace {

// The signed distance of a point is the dot product with the normal plus the second argument, so a
// plane at height h is written with -h.
const Plane kGround(Vector3(0, 1, 0), 0);  // y > 0 is the positive side

void ExpectPoint(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// How many segments meet at each end point: a closed outline has two at every point.
std::map<uint32_t, int> Degrees(const nf::Mesh& mesh) {
    // A missing key starts at zero, so the first use of an index counts as one. The mesh must have
    // at least one submesh.
    std::map<uint32_t, int> degree;
    for (uint32_t index : mesh.subMeshes().at(0).indices) ++degree[index];
    return degree;
}

TEST(WireframeEdgeTest, EndPointsAreOrderedByXThenYThenZ) {
    struct Case {
        Vector3 a, b, p0;
    };
    // A later coordinate matters only when the earlier ones tie. In the last case -1 < 2 settles
    // the order on x, although y would give the opposite one.
    const Case cases[] = {
        {{1, 0, 0}, {0, 5, 5}, {0, 5, 5}},
        {{0, 2, 0}, {0, 1, 9}, {0, 1, 9}},
        {{0, 0, 3}, {0, 0, -3}, {0, 0, -3}},
        {{-1, 0, 0}, {2, -7, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Edge ab(c.a, c.b), ba(c.b, c.a);
        EXPECT_EQ(ab.P0, c.p0);
        EXPECT_EQ(ab, ba);
        // Equal edges must hash alike, or a side reached from two triangles in opposite directions
        // would be stored twice.
        EXPECT_EQ(EdgeHash{}(ab), EdgeHash{}(ba));
        EXPECT_EQ(ab.dir(), ab.P1 - ab.P0);
    }
    const Edge point(Vector3(1, 2, 3), Vector3(1, 2, 3));
    EXPECT_EQ(point.P0, point.P1);
    // Equality has a small tolerance: a difference of 0.000001 still matches, while 0.001 does
    // not.
    EXPECT_EQ(Edge({0, 0, 0}, {1, 0, 0}), Edge({0, 0, 0}, {1, 0, 0.000001f}));
    EXPECT_FALSE(Edge({0, 0, 0}, {1, 0, 0}) == Edge({0, 0, 0}, {1, 0, 0.001f}));
}

TEST(WireframeEdgeTest, ClipKeepsTheNonPositivePartAndGivesTheCrossing) {
    // The second pair rises from (0, -1, 0) to (2, 3, 0), so it meets y = 0 a quarter of the way
    // up, at (0.5, 0, 0). The two pairs also put the lower end first and last.
    for (const auto& [a, b] : {std::pair{Vector3(0, -1, 0), Vector3(0, 3, 0)}, std::pair{Vector3(2, 3, 0), Vector3(0, -1, 0)}}) {
        // Starts at a value no crossing here can have, which shows that Clip writes the output
        // each time.
        Vector3 mid(9, 9, 9);
        const Edge clipped = Edge(a, b).Clip(kGround, mid);
        EXPECT_NEAR(mid.y, 0, 1e-6f);
        const Vector3 below = a.y < 0 ? a : b;
        EXPECT_EQ(clipped, Edge(below, mid));
    }
    Vector3 mid(9, 9, 9);
    const Edge under({0, -1, 0}, {4, -2, 0});
    EXPECT_EQ(under.Clip(kGround, mid), under);
    // Without a crossing the output is zeroed rather than left alone. Zero is also a possible
    // crossing, so it cannot serve as a sign that none was found.
    EXPECT_EQ(mid, Vector3(0, 0, 0));
    const Edge level({0, 1, 0}, {4, 1, 0});  // parallel to the plane
    // This edge lies wholly on the positive side and still comes back unchanged, so a caller
    // cannot rely on Clip to drop it.
    EXPECT_EQ(level.Clip(kGround, mid), level);
    EXPECT_EQ(mid, Vector3(0, 0, 0));
}

TEST(WireframeEdgeTest, IsOnEdgeTestsTheProjectionOntoTheSegment) {
    const Edge e({0, 0, 0}, {2, 0, 0});
    // Only the position along the segment counts: (1, 5, -3) projects to x = 1, inside 0 to 2, and
    // passes although it is far from the line.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, 0}, true}, {{2, 0, 0}, true}, {{1, 5, -3}, true}, {{-0.01f, 0, 0}, false}, {{2.01f, 1, 0}, false}};
    for (const auto& [p, on] : cases) EXPECT_EQ(e.IsOnEdge(p), on) << p.x << " " << p.y;
    // An edge of no length has no direction to project onto, so only the point itself is on it.
    const Edge point({1, 1, 1}, {1, 1, 1});
    EXPECT_TRUE(point.IsOnEdge({1, 1, 1}));
    EXPECT_FALSE(point.IsOnEdge({1, 2, 1}));
}

// Corners at height ±1 chosen by the mask's bits (bit k set: corner k above the plane).
Triangle MaskTriangle(int mask) {
    // The height passed in is overwritten; only x and z of the given corner are kept.
    auto corner = [mask](int k, Vector3 at) {
        at.y = (mask >> k) & 1 ? 1.0f : -1.0f;
        return at;
    };
    return Triangle(corner(0, {0, 0, 0}), corner(1, {4, 0, 0}), corner(2, {0, 0, 4}));
}

TEST(WireframeTriangleTest, EveryMaskKeepsTheNonPositivePartAndOneCutLine) {
    // Segments of the full clip by mask: the sides under the plane whole or cut, plus the cut line.
    const int fullCounts[8] = {3, 4, 4, 3, 4, 3, 3, 0};
    for (int mask = 0; mask < 8; ++mask) {
        const Triangle t = MaskTriangle(mask);
        EdgeSet full, lines;
        t.Clip(kGround, full, false);
        t.Clip(kGround, lines, true);
        EXPECT_EQ(static_cast<int>(full.size()), fullCounts[mask]) << "mask " << mask;
        for (const Edge& e : full) {
            EXPECT_LE(e.P0.y, 1e-5f) << "mask " << mask;
            EXPECT_LE(e.P1.y, 1e-5f) << "mask " << mask;
        }
        // Masks 0 and 7 put all corners on one side, so there is no cut line.
        const bool crossed = mask != 0 && mask != 7;
        ASSERT_EQ(lines.size(), crossed ? 1u : 0u) << "mask " << mask;
        if (!crossed) continue;
        const Edge cut = lines.items()[0];
        EXPECT_NEAR(cut.P0.y, 0, 1e-5f);
        EXPECT_NEAR(cut.P1.y, 0, 1e-5f);
        // The corners are 4 apart and each crossing is halfway along a side. For mask 1 the line
        // joins (2, 0, 0) and (0, 0, 2), about 2.8 long, so a collapsed line would be caught.
        EXPECT_GT(glm::length(cut.dir()), 0.5f);
        EXPECT_EQ(full.items().back(), cut) << "the cut line comes last";
    }
}

TEST(WireframeTriangleTest, ACornerOnThePlaneCountsAsNonPositive) {
    const Triangle below({0, 0, 0}, {1, -1, 0}, {0, -1, 1});
    EdgeSet full, lines;
    below.Clip(kGround, full, false);
    below.Clip(kGround, lines, true);
    // The corner at distance zero is treated as under the plane, so this is mask 0 and the three
    // sides are kept whole.
    EXPECT_EQ(full.size(), 3u);
    EXPECT_TRUE(lines.empty());

    const Triangle above({0, 0, 0}, {1, 1, 0}, {0, 1, 1});  // mask 6: the cut line shrinks to the corner
    lines.Clear();
    above.Clip(kGround, lines, true);
    // The line has no length but is still stored, so code that uses the lines has to cope with
    // such segments.
    ASSERT_EQ(lines.size(), 1u);
    ExpectPoint(lines.items()[0].P0, {0, 0, 0});
    ExpectPoint(lines.items()[0].P1, {0, 0, 0});
}

TEST(WireframeClipMeshTest, ASideSharedByTwoTrianglesIsStoredOnce) {
    nf::Mesh quad;
    quad.SetVertices({{0, -1, 0}, {1, -1, 0}, {1, -1, 1}, {0, -1, 1}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    WireframeClipMesh clip(quad);
    const nf::Mesh& out = *clip.ClipLocal(kGround, false);
    // Two triangles have six sides, and the diagonal is common to both. Five edges remain, with
    // two indices each, over four shared points.
    EXPECT_EQ(clip.Edges().size(), 5u);
    EXPECT_EQ(out.vertices().size(), 4u);
    EXPECT_EQ(out.subMeshes().at(0).indices.size(), 10u);
    EXPECT_EQ(out.subMeshes().at(0).topology, MeshTopology::Lines);
}

TEST(WireframeClipMeshTest, APlaneThatMissesGivesNothingOrTheWholeWireframe) {
    const std::shared_ptr<nf::Mesh> cube = MeshPrimitives::Cube(1);
    WireframeClipMesh clip(*cube);
    const Plane above(Vector3(0, 1, 0), -2);  // y = 2: the cube is on the non-positive side
    const Plane below(Vector3(0, 1, 0), 2);   // y = -2: the cube is on the positive side

    EXPECT_TRUE(clip.ClipLocal(above, true)->vertices().empty());
    EXPECT_TRUE(clip.ClipLocal(above, true)->subMeshes().at(0).indices.empty());
    EXPECT_TRUE(clip.ClipLocal(below, true)->vertices().empty());

    const nf::Mesh& whole = *clip.ClipLocal(above, false);
    EXPECT_EQ(clip.Edges().size(), 18u);  // 12 sides and a diagonal per face
    // Each corner is stored once for all the faces that meet there.
    EXPECT_EQ(whole.vertices().size(), 8u);
    EXPECT_TRUE(clip.ClipLocal(below, false)->vertices().empty());
}

TEST(WireframeClipMeshTest, TheLineClipOfACubeIsAClosedOutlineOnThePlane) {
    const std::shared_ptr<nf::Mesh> cube = MeshPrimitives::Cube(2);
    WireframeClipMesh clip(*cube);
    // The cube spans -1 to 1 and the plane lies at y = 0.25, away from the corners and the middle.
    const nf::Mesh& outline = *clip.ClipLocal(Plane(Vector3(0, 1, 0), -0.25f), true);
    ASSERT_FALSE(outline.vertices().empty());
    for (const Vector3& p : outline.vertices()) {
        EXPECT_NEAR(p.y, 0.25f, 1e-5f);
        EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.z)), 1.0f, 1e-5f) << "on the cube's sides";
    }
    // A point of degree 1 would be a gap in the outline, and a higher degree would be a branch or
    // a repeated segment.
    for (const auto& [index, degree] : Degrees(outline)) EXPECT_EQ(degree, 2) << "point " << index;
}

class WireframeClipWorldTest : public test::GameplayTest {
protected:
    GameObject* Box(const Vector3& position, const Vector3& scale) {
        GameObject* box = world().CreateGameObject("Box");
        box->transform().SetPosition(position);
        box->transform().SetLocalScale(scale);
        // The turn about the vertical axis leaves heights unchanged, so expected heights follow
        // from position and scale alone.
        box->transform().SetLocalEulerAngles({0, 30, 0});
        box->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Cube(1));
        return box;
    }
};

TEST_F(WireframeClipWorldTest, ClipWorldTakesThePlaneIntoTheSourcesSpace) {
    GameObject* box = Box({3, 1, 0}, {2, 4, 2});  // spans y from -1 to 3
    WireframeClipMesh clip(*box, nullptr);
    const nf::Mesh& outline = *clip.ClipWorld(Plane::FromNormalAndPoint({0, 1, 0}, {0, 2, 0}), true);
    ASSERT_FALSE(outline.vertices().empty());
    for (const Vector3& p : outline.vertices()) EXPECT_NEAR(box->transform().TransformPoint(p).y, 2, 1e-4f);
    // The box is centred at y = 1 and scaled by 4, so world height 2 becomes (2 - 1) / 4 = 0.25.
    // The output stays in the source's local space.
    EXPECT_NEAR(outline.vertices()[0].y, 0.25f, 1e-5f) << "local height of world y = 2";
}

TEST_F(WireframeClipWorldTest, TheRendererShowsTheOutlineWhereTheMovingPlaneCuts) {
    GameObject* box = Box({0, 0, 0}, {1, 1, 1});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("Unlit"));
    GameObject* scan = world().CreateGameObject("Scan");
    // The cutting plane takes its normal from this transform's forward axis, so the turn makes the
    // cut horizontal.
    scan->transform().SetLocalEulerAngles({-90, 0, 0});  // forward points up
    scan->transform().SetPosition({0, 0.2f, 0});
    auto* clip = box->AddComponent<WireFrameClipRenderer>();
    // The plane has to be assigned before the first frame, which builds the child object and its
    // first outline.
    clip->planeTrans = Ref<Transform>(&scan->transform());
    Frames(1);

    Transform* child = box->transform().Find("wireframe");
    ASSERT_NE(child, nullptr);
    const auto* lines = child->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->sharedMaterial(), renderer->sharedMaterial());
    const std::shared_ptr<nf::Mesh> mesh = child->gameObject().GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_FALSE(mesh->vertices().empty());
    EXPECT_NEAR(mesh->vertices()[0].y, 0.2f, 1e-4f);

    scan->transform().SetPosition({0, -0.3f, 0});
    Frames(1);
    // The mesh pointer was taken before the move, so this also shows that the renderer refills the
    // same mesh instead of assigning a new one.
    EXPECT_NEAR(mesh->vertices()[0].y, -0.3f, 1e-4f);
    scan->transform().SetPosition({0, 0.8f, 0});
    Frames(1);
    // The box ends at y = 0.5, so a plane at 0.8 misses it and the previous outline must be
    // cleared.
    EXPECT_TRUE(mesh->vertices().empty());
}

TEST_F(WireframeClipWorldTest, InterspectBobsOnASineAndKeepsXAndZ) {
    GameObject* probe = world().CreateGameObject("Probe");
    probe->transform().SetPosition({2, 7, -1});
    probe->AddComponent<Interspect>();
    Seconds(1.0f);
    const Vector3 p = probe->transform().position();
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.z, -1);
    // The height comes from the world's clock alone: the starting height of 7 is replaced, not
    // used as the centre of the motion.
    EXPECT_NEAR(p.y, std::sin(world().time().time) + 0.1f, 1e-4f);
    const Ray ray = Interspect::vectors2ray({1, 1, 1}, {1, 1, 5});
    // The difference (0, 0, 4) is scaled to length one.
    ExpectPoint(ray.direction, {0, 0, 1});
}

TEST_F(WireframeClipWorldTest, ContactsWithTheCutObjectAreLogged) {
    GameObject* probe = world().CreateGameObject("Probe");
    auto* logger = probe->AddComponent<MakePointIntersect>();
    GameObject* cut = world().CreateGameObject("Cut");
    GameObject* other = world().CreateGameObject("Other");
    cut->tag = MakePointIntersect::kCutObjectTag;
    Collision collision;
    collision.contacts.resize(3);
    collision.contacts[1].point = {1.5f, 2, -3};
    // The untagged object comes first, so the empty log shows that the tag decides.
    collision.gameObject = other;
    logger->OnCollisionEnter(collision);
    EXPECT_TRUE(Logged(LogLevel::Info).empty());
    collision.gameObject = cut;
    logger->OnCollisionEnter(collision);
    const std::vector<std::string> lines = Logged(LogLevel::Info);
    // One line is logged per contact, in contact order, so the point set at index 1 is found in
    // the second line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "(1.5, 2, -3)");
}

}  // namespace
}  // namespace nf::WireframeMesh
