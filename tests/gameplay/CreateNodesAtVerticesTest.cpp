/*
 * Checks the tool that turns a mesh's vertices into distinct corner positions and lets waypoints
 * be reordered by clicking. A helper builds the author object with its mesh on a child, and
 * Vertices() then returns the merged positions in world space while rawVertices keeps the unmerged
 * ones. The cases cover merging, the choice of transform, missing input and picking order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "gameplay/CreateNodesAtVertices.h"
#include "gameplay/Waypoint.h"
#include "tests/gameplay/GameplayFixture.h"

namespace nf {
namespace {

class CreateNodesAtVerticesTest : public test::GameplayTest {
protected:
    // An author object with the mesh on a child (the usual layout), positions taken through the child.
    CreateNodesAtVertices& Tool(std::shared_ptr<Mesh> mesh, bool throughChild = true) {
        GameObject* author = world().CreateGameObject("Author");
        // The offset of 10 shows up in world positions, so a result left in local space would be
        // noticed.
        author->transform().SetPosition({10, 0, 0});
        GameObject* shape = world().CreateGameObject("Shape", &author->transform());
        shape->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* tool = author->AddComponent<CreateNodesAtVertices>();
        tool->scaleByChildTransform = throughChild;
        return *tool;
    }
    static std::shared_ptr<Mesh> Points(std::vector<Vector3> points) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(points));
        return mesh;
    }
};

TEST_F(CreateNodesAtVerticesTest, ACubeOfTwentyFourVerticesHasEightCorners) {
    const std::shared_ptr<Mesh> cube = MeshPrimitives::Cube(1);
    // A cube has four vertices for each of its six faces, and each corner is shared by three
    // faces: 24 / 3 = 8.
    ASSERT_EQ(cube->vertices().size(), 24u);
    CreateNodesAtVertices& tool = Tool(cube);
    const std::vector<Vector3> corners = tool.Vertices();
    EXPECT_EQ(tool.rawVertices.size(), 24u);
    ASSERT_EQ(corners.size(), 8u);
    for (const Vector3& c : corners) {
        // The cube has side 1 and is centred on x = 10, so each corner lies half a unit away on
        // each axis.
        EXPECT_NEAR(std::abs(c.x - 10), 0.5f, 1e-5f);
        EXPECT_NEAR(std::abs(c.y), 0.5f, 1e-5f);
        EXPECT_NEAR(std::abs(c.z), 0.5f, 1e-5f);
    }
    EXPECT_EQ(corners.front(), tool.rawVertices.front()) << "the first raw position is kept";
}

TEST_F(CreateNodesAtVerticesTest, CornersNearerThanTheMinimumDistanceMerge) {
    // The limit is 0.04 and counts as far enough: 0.039 merges into one corner, while exactly
    // 0.040 keeps both.
    const std::pair<float, std::size_t> cases[] = {{0.039f, 1}, {0.040f, 2}, {0.041f, 2}};
    for (const auto& [apart, kept] : cases) {
        CreateNodesAtVertices& tool = Tool(Points({{0, 0, 0}, {apart, 0, 0}}), false);
        // Moved to the origin because near x = 10 float rounding, about a millionth, could tip the
        // 0.040 case either way.
        tool.transform().SetPosition({0, 0, 0});
        EXPECT_EQ(tool.Vertices().size(), kept) << apart << " apart";
    }
    // Each later position is compared with the corners kept before it: the result follows mesh order.
    CreateNodesAtVertices& chain = Tool(Points({{0, 0, 0}, {0.03f, 0, 0}, {0.06f, 0, 0}}), false);
    // 0.03 merges into 0. 0.06 is only 0.03 from that dropped point but 0.06 from the kept one, so
    // it stays and two corners remain.
    EXPECT_EQ(chain.Vertices().size(), 2u);
}

TEST_F(CreateNodesAtVerticesTest, PositionsFollowTheFirstChildsTransformOrTheToolsOwn) {
    CreateNodesAtVertices& tool = Tool(Points({{1, 0, 0}}));
    Transform& child = *tool.transform().GetChild(0);
    child.SetLocalPosition({0, 2, 0});
    child.SetLocalEulerAngles({0, 90, 0});
    child.SetLocalScale({3, 3, 3});
    // Taken from the child's transform itself, so the test does not depend on the direction in
    // which a turn moves the point.
    const Vector3 expected = child.TransformPoint({1, 0, 0});
    const Vector3 corner = tool.Vertices().at(0);
    EXPECT_NEAR(corner.x, expected.x, 1e-5f);
    EXPECT_NEAR(corner.y, 2, 1e-5f);
    EXPECT_NEAR(corner.z, expected.z, 1e-5f);
    // The point is 1 from the child's origin, and the scale of 3 takes it to distance 3 from (10,
    // 2, 0).
    EXPECT_NEAR(glm::distance(corner, Vector3(10, 2, 0)), 3, 1e-5f) << "scaled by the child";

    tool.scaleByChildTransform = false;
    // The tool's own transform only shifts by 10, so (1, 0, 0) becomes (11, 0, 0) and the child's
    // turn, height and scale no longer count.
    const Vector3 own = tool.Vertices().at(0);
    EXPECT_NEAR(own.x, 11, 1e-5f);
    EXPECT_NEAR(own.y, 0, 1e-5f);
}

TEST_F(CreateNodesAtVerticesTest, WithoutVerticesOrChildTheToolSaysSoInsteadOfFailing) {
    CreateNodesAtVertices& empty = Tool(std::make_shared<Mesh>());
    EXPECT_TRUE(empty.Vertices().empty());
    EXPECT_TRUE(empty.rawVertices.empty());

    GameObject* lone = world().CreateGameObject("Lone");
    // Here the mesh is on the object itself and there is no child. The tool warns but still
    // returns positions, using its own transform at the origin.
    lone->AddComponent<MeshFilter>()->SetSharedMesh(Points({{1, 2, 3}}));
    auto* tool = lone->AddComponent<CreateNodesAtVertices>();
    EXPECT_EQ(tool->Vertices(), std::vector<Vector3>{Vector3(1, 2, 3)});
    const std::vector<std::string> warnings = Logged(LogLevel::Warning);
    // One warning for each of the two objects, in the order they were asked.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "CreateNodesAtVertices: Author has no mesh with vertices");
    EXPECT_NE(warnings[1].find("Lone has no child"), std::string::npos);
}

TEST_F(CreateNodesAtVerticesTest, PickedWaypointsTakeTheOrderOfTheClicks) {
    GameObject* parent = world().CreateGameObject("WayPoints");
    std::vector<Waypoint*> nodes;
    for (const char* name : {"A", "B", "C", "D"})
        nodes.push_back(world().CreateGameObject(name, &parent->transform())->AddComponent<Waypoint>());
    CreateNodesAtVertices& tool = Tool(Points({{0, 0, 0}}));
    tool.currentNodeId = 3;
    tool.StartPickNode();
    EXPECT_TRUE(tool.isPickingNode);
    // The indices stand for C, A and D. B is never clicked, so it ends up after the picked ones,
    // giving "CADB".
    for (int picked : {2, 0, 3}) tool.OnNodeClick(*nodes[static_cast<std::size_t>(picked)]);
    tool.EndPickNode();
    EXPECT_FALSE(tool.isPickingNode);
    std::string order;
    for (const Transform* child : parent->transform().children()) order += child->gameObject().name;
    EXPECT_EQ(order, "CADB");
    // Picking three nodes must not disturb the id that was set before it began.
    EXPECT_EQ(tool.currentNodeId, 3);
}

}  // namespace
}  // namespace nf
