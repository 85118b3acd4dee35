/*
 * Checks outline geometry on small shapes whose answers can be worked out by hand. Triangulation
 * is judged by several facts together, namely triangle count, winding, centre position and summed
 * area, because one of them alone could let a gap or an overlap through. Segment contact is tested
 * by itself and simplicity on whole outlines, while an extruded slab is judged by its signed
 * volume. Counter-clockwise corner order, which gives a positive signed area, is the convention
 * the triangulation and extrusion checks rest on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/content/generator/MeshShapes.h"
#include "tools/content/generator/OutlineShapes.h"
#include "tools/content/generator/Polygon.h"
#include "tools/content/generator/Triangulator.h"

namespace nf::content {
namespace {

// Half the cross product of two sides, so the sign carries the winding: (0,0), (2,0), (0,2) gives
// (2*2 - 0*0) / 2 = 2, and swapping two corners gives -2.
double TriangleArea(const Polygon& p, const std::array<int, 3>& t) {
    const Vector2 a = p[static_cast<std::size_t>(t[0])], b = p[static_cast<std::size_t>(t[1])], c = p[static_cast<std::size_t>(t[2])];
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

struct NamedOutline {
    const char* name;
    Polygon outline;
};

// Convex, concave and comb-shaped outlines: ear clipping must cover each exactly once.
class TriangulatorTest : public ::testing::TestWithParam<NamedOutline> {};

TEST_P(TriangulatorTest, TrianglesCoverTheOutlineExactly) {
    const Polygon& outline = GetParam().outline;
    // A clockwise outline would turn the area checks below upside down, so the test stops here.
    ASSERT_GT(outline.SignedArea(), 0);
    const auto triangles = Triangulator::Triangulate(outline);
    // A simple polygon with n corners splits into n - 2 triangles; the 14-point battlements give
    // 12.
    ASSERT_EQ(triangles.size(), outline.size() - 2);
    double total = 0;
    for (const auto& t : triangles) {
        const double area = TriangleArea(outline, t);
        EXPECT_GT(area, 0) << "a triangle is clockwise or flat";
        // Every triangle lies inside the outline.
        const Vector2 centre = (outline[static_cast<std::size_t>(t[0])] + outline[static_cast<std::size_t>(t[1])] +
                                outline[static_cast<std::size_t>(t[2])]) / 3.0f;
        EXPECT_TRUE(outline.Contains(centre));
        total += area;
    }
    // With each area positive, a gap pulls the sum below the outline's area and an overlap pushes
    // it above.
    EXPECT_NEAR(total, outline.SignedArea(), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriangulatorTest,
    ::testing::Values(NamedOutline{"square", OutlineShapes::Rectangle(2, 2)},
                      NamedOutline{"L", OutlineShapes::LShape(2, 3, 0.6f)},
                      NamedOutline{"star", OutlineShapes::Star(5, 1, 0.4f)},
                      NamedOutline{"cross", OutlineShapes::Cross(2, 0.5f)},
                      NamedOutline{"crescent", OutlineShapes::Crescent(2, 0.5f, 8)},
                      NamedOutline{"battlements", OutlineShapes::Points({{-1.6f, -0.8f}, {1.6f, -0.8f}, {1.6f, 0.8f},
                                                                         {1.1f, 0.8f}, {1.1f, 0.45f}, {0.55f, 0.45f},
                                                                         {0.55f, 0.8f}, {0, 0.8f}, {0, 0.45f},
                                                                         {-0.55f, 0.45f}, {-0.55f, 0.8f}, {-1.1f, 0.8f},
                                                                         {-1.1f, 0.45f}, {-1.6f, 0.45f}})}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PolygonTest, SegmentContacts) {
    struct Case {
        const char* what;
        Vector2 a, b, c, d;
        bool meets;
    };
    // Touching counts as meeting, except where two segments merely share an end, as neighbouring
    // sides of a polygon do.
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"sharing an end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, false},
        {"end on the other's middle", {0, 0}, {2, 0}, {1, 0}, {1, 1}, true},
        {"overlapping on one line", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true},
        {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Polygon::SegmentsIntersect(c.a, c.b, c.c, c.d), c.meets) << c.what;
}

TEST(PolygonTest, SimpleOnlyWhenNoSidesCross) {
    EXPECT_TRUE(OutlineShapes::Star(5, 1, 0.4f).IsSimple());
    EXPECT_FALSE(Polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).IsSimple());  // a bow tie
}

TEST(MeshShapesTest, ExtrusionFacesOutwardAllAround) {
    const Polygon outline = OutlineShapes::LShape(2, 3, 0.6f);
    const MeshData mesh = MeshShapes::Extrusion(outline, -0.2f, 0.1f, {-1, -1}, {1, 1});
    // Each triangle faces away from the slab's middle line: the sum of outward-facing volumes is the
    // slab volume (divergence theorem), which fails when any face is wound the wrong way.
    double volume = 0;
    const auto& p = mesh.positions();
    const auto& t = mesh.triangles();
    // Three indices make one triangle. Each term is the signed volume of the tetrahedron between
    // the origin and that triangle, a sixth of the triple product.
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // The engine's triangle (a, b, c) faces cross(b - a, c - a).
        volume += glm::dot(p[t[i]], glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]])) / 6.0;
    }
    // The slab runs from -0.2 to 0.1, so its thickness is 0.3.
    EXPECT_NEAR(volume, outline.SignedArea() * 0.3, 1e-3);
}

}  // namespace
}  // namespace nf::content
