/*
 * Tests meshes from three sides: reading them from JSON, changing their lists, and building
 * primitive shapes. Bad input must yield no mesh and an error that starts with the JSON path,
 * while good input must survive being written and read again. Changes must keep the bounds and the
 * version number current, so that users of a mesh can notice them. The primitives are checked
 * triangle by triangle for winding, using the same clockwise front faces as the JSON test.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/MeshPrimitives.h"

namespace nf {
namespace {

using json = nlohmann::json;

// A document that must be rejected. Positions in the expected paths count from zero, so
// vertices[2] is the third number.
struct BadMesh {
    const char* name;
    const char* text;
    const char* error;  // expected start of the error
};

class MeshJsonErrors : public ::testing::TestWithParam<BadMesh> {};

TEST_P(MeshJsonErrors, NameTheJsonPath) {
    std::string error;
    EXPECT_EQ(Mesh::FromJson(json::parse(GetParam().text), error), nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The message may go on after the expected text.
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

// Each document breaks one rule. With three vertices the highest valid index is 2, so 3 is
// refused; two uv numbers make 1 entry where 3 are needed; a line list takes its indices in pairs,
// so three of them do not fit.
INSTANTIATE_TEST_SUITE_P(
    Mesh, MeshJsonErrors,
    ::testing::Values(BadMesh{"NoVertices", R"({"triangles":[0,1,2]})", "vertices: missing"},
                      BadMesh{"NotMultipleOfThree", R"({"vertices":[0,0,0,1]})", "vertices: length 4"},
                      BadMesh{"NotANumber", R"({"vertices":[0,0,"x"]})", "vertices[2]: expected a number"},
                      BadMesh{"IndexOutOfRange", R"({"vertices":[0,0,0,1,0,0,0,1,0],"triangles":[0,1,3]})",
                              "triangles[2]: expected a vertex index below 3"},
                      BadMesh{"NegativeIndex", R"({"vertices":[0,0,0,1,0,0,0,1,0],"triangles":[0,-1,2]})",
                              "triangles[1]"},
                      BadMesh{"UvCountMismatch", R"({"vertices":[0,0,0,1,0,0,0,1,0],"uv":[0,0]})", "uv: 1 entries for 3"},
                      BadMesh{"UnknownTopology",
                              R"({"vertices":[0,0,0,1,0,0],"subMeshes":[{"topology":"strips","indices":[0,1]}]})",
                              "subMeshes[0].topology"},
                      BadMesh{"LineListOdd", R"({"vertices":[0,0,0,1,0,0],"subMeshes":[{"topology":"lines","indices":[0,1,0]}]})",
                              "subMeshes[0].indices: length is not a multiple of 2"},
                      BadMesh{"NotAnObject", R"([1,2,3])", "expected a JSON object"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The JSON gives no normals, so they come from the triangle: (0,1,0) x (1,1,0) = (0,0,-1). The
// fourth vertex is used only by the line submesh, yet it still widens the bounds to (3,1,2).
// GetTriangles leaves the line indices out.
TEST(Mesh, ReadsSubmeshesAndComputesNormalsAndBounds) {
    std::string error;
    auto mesh = Mesh::FromJson(json::parse(R"({
        "vertices": [0,0,0, 0,1,0, 1,1,0, 3,0,2],
        "uv": [0,0, 0,1, 1,1, 1,0],
        "subMeshes": [ {"indices": [0,1,2]}, {"topology": "lines", "indices": [0,3]} ] })"),
                               error);
    ASSERT_NE(mesh, nullptr) << error;
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->subMeshes()[1].topology, MeshTopology::Lines);
    EXPECT_EQ(mesh->GetTriangles(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh->triangleCount(), 1);
    // Corners clockwise seen from −z face −z.
    EXPECT_NEAR(mesh->normals()[0].z, -1, 1e-6f);
    EXPECT_EQ(mesh->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh->bounds().max(), Vector3(3, 1, 2));

    // Writes the mesh out and reads it back; vertices, uv and the line submesh must come through
    // unchanged.
    auto again = Mesh::FromJson(mesh->ToJson(), error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->vertices(), mesh->vertices());
    EXPECT_EQ(again->uv(), mesh->uv());
    EXPECT_EQ(again->subMeshes()[1].indices, mesh->subMeshes()[1].indices);
}

TEST(Mesh, SwapsHandBackThePreviousListsAndKeepBoundsAndVersionCurrent) {
    Mesh mesh;
    std::vector<Vector3> points{{0, 0, 0}, {2, 4, 0}};
    std::vector<uint32_t> lines{0, 1};
    // Taken before the swap: finding the same address inside the mesh afterwards proves that the
    // buffer itself changed hands.
    const Vector3* storage = points.data();
    const uint64_t version = mesh.version();
    mesh.SwapVertices(points);
    mesh.SwapIndices(lines, MeshTopology::Lines, 0);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(mesh.vertices().data(), storage) << "the storage moved, nothing was copied";
    EXPECT_EQ(mesh.subMeshes().at(0).topology, MeshTopology::Lines);
    // The middle of (0,0,0) and (2,4,0), which shows that the swap recomputed the bounds.
    EXPECT_EQ(mesh.bounds().center, Vector3(1, 2, 0));
    EXPECT_GT(mesh.version(), version);

    // The list is refilled and swapped a second time, so a caller can pass the same two buffers
    // back and forth.
    points = {{-1, 0, 0}};
    mesh.SwapVertices(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], Vector3(2, 4, 0)) << "the previous list comes back";
    // The bounds are built anew and not widened: keeping the old points would put the centre at
    // (0.5, 2, 0).
    EXPECT_EQ(mesh.bounds().center, Vector3(-1, 0, 0));
}

// A copy has its own id and its own lists. Replacing its four vertices by one leaves both the
// vertices and the version of the source as they were.
TEST(Mesh, ChangesBumpTheVersionAndCopiesAreIndependent) {
    auto quad = MeshPrimitives::Quad();
    uint64_t v = quad->version();
    Mesh copy(*quad);
    EXPECT_NE(copy.id(), quad->id());
    copy.SetVertices({{0, 0, 0}});
    EXPECT_EQ(quad->vertices().size(), 4u);
    EXPECT_EQ(quad->version(), v);
    // Clearing a list is a change as well, so the version has to rise.
    quad->SetUVs({});
    EXPECT_GT(quad->version(), v);
}

// A maker function and the side its triangles must face. The maker is a plain function pointer, so
// the lambdas passed below must not capture anything.
struct PrimitiveCase {
    const char* name;
    std::shared_ptr<Mesh> (*make)();
    Vector3 facing;  // flat shapes: the side they face; zero for solids (away from the centre)
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, FacesPointOutwards) {
    auto mesh = GetParam().make();
    auto idx = mesh->GetTriangles();
    ASSERT_FALSE(idx.empty());
    const auto& v = mesh->vertices();
    Vector3 centre = mesh->bounds().center;
    // Three indices form one triangle, so t / 3 in the messages is its number.
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        Vector3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
        Vector3 n = glm::cross(b - a, c - a);
        // A zero cross product means that corners coincide or lie on one line. Such a triangle has
        // no facing, so the test stops here instead of comparing directions.
        ASSERT_GT(glm::length(n), 0) << "degenerate triangle " << t / 3;
        Vector3 mid = (a + b + c) / 3.0f;
        // For a solid around its centre, the line from the centre to the middle of a triangle
        // points outwards: on the +x side of a unit cube the middle has x = 0.5. In a flat shape
        // that line lies within the surface and its dot product with the normal is 0, which is why
        // flat shapes state their facing.
        Vector3 outward = GetParam().facing == Vector3(0) ? mid - centre : GetParam().facing;
        EXPECT_GT(glm::dot(n, outward), 0) << "triangle " << t / 3;
    }
    EXPECT_EQ(mesh->uv().size(), v.size());
    EXPECT_EQ(mesh->normals().size(), v.size());
}

INSTANTIATE_TEST_SUITE_P(Mesh, Primitives,
                         ::testing::Values(PrimitiveCase{"Quad", [] { return MeshPrimitives::Quad(2); }, {0, 0, -1}},
                                           PrimitiveCase{"Plane", [] { return MeshPrimitives::Plane(2); }, {0, 1, 0}},
                                           PrimitiveCase{"Cube", [] { return MeshPrimitives::Cube(1); }, {0, 0, 0}},
                                           PrimitiveCase{"UvSphere", [] { return MeshPrimitives::UvSphere(1, 24, 12); },
                                                         {0, 0, 0}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace nf
