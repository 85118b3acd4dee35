/*
 * Generates the vertices and triangles of simple solids and flat pieces as MeshData. Each shape
 * works out its positions, normals and uvs and passes an outward or upward direction along with
 * its faces, leaving the winding to MeshData. Faces that meet at a hard edge get their own
 * vertices, so each keeps its own normal. The methods keep no state between calls.
 */
#include "tools/content/generator/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/content/generator/Triangulator.h"

namespace nf::content {

namespace {

constexpr float kTau = 6.28318530718f;

// Maps uvMin to 0 and uvMax to 1 on each axis, so the two must differ on both. On one axis, 1
// within -1 to 3 gives 2 / 4 = 0.5; points beyond the range give values outside 0 to 1.
Vector2 Planar(const Vector2& p, const Vector2& uvMin, const Vector2& uvMax) { return (p - uvMin) / (uvMax - uvMin); }

}  // namespace

MeshData MeshShapes::Extrusion(const Polygon& input, float bottom, float top, const Vector2& uvMin,
                               const Vector2& uvMax) {
    // The wall normals below rely on this order. The triangle indices refer to the points of this
    // turned outline, not to those of the input.
    const Polygon outline = input.CounterClockwise();
    MeshData mesh;
    const auto triangles = Triangulator::Triangulate(outline);
    // The two caps share the triangulation but not their vertices, since their normals are
    // opposite.
    for (const float y : {top, bottom}) {
        const Vector3 facing(0, y == top ? 1.0f : -1.0f, 0);
        std::vector<uint32_t> ids;
        for (const Vector2& p : outline.points()) ids.push_back(mesh.Vertex({p.x, y, p.y}, facing, Planar(p, uvMin, uvMax)));
        for (const auto& t : triangles)
            mesh.Triangle(ids[static_cast<std::size_t>(t[0])], ids[static_cast<std::size_t>(t[1])],
                          ids[static_cast<std::size_t>(t[2])], facing);
    }
    // Distance walked along the outline so far, which lets the wall texture continue from one wall
    // to the next. The texture's u grows by 1 every 4 units: walls of length 2 and 3 get 0 to 0.5
    // and 0.5 to 1.25.
    float run = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        // An edge from (0,0) to (1,0) gets the normal (0,0,-1), away from an inside at larger z.
        // Neighbouring points must differ, as an edge of length zero has no direction to
        // normalise.
        const Vector2 along = b - a;
        const float length = glm::length(along);
        // Counter-clockwise outline: the outside is to the right of a → b.
        const Vector3 normal = glm::normalize(Vector3(along.y, 0, -along.x));
        const Vector3 corners[4] = {{a.x, bottom, a.y}, {b.x, bottom, b.y}, {b.x, top, b.y}, {a.x, top, a.y}};
        const float u0 = run / 4, u1 = (run + length) / 4;
        const Vector2 uvs[4] = {{u0, 0}, {u1, 0}, {u1, 0.1f}, {u0, 0.1f}};
        mesh.Quad(corners, normal, uvs);
        run += length;
    }
    return mesh;
}

MeshData MeshShapes::Plane(const Vector2& centre, const Vector2& size, float y) {
    return Plane(centre, size, y, centre - size * 0.5f, centre + size * 0.5f);
}

MeshData MeshShapes::Plane(const Vector2& centre, const Vector2& size, float y, const Vector2& uvMin, const Vector2& uvMax) {
    MeshData mesh;
    const Vector2 h = size * 0.5f;
    const Vector2 flat[4] = {{centre.x - h.x, centre.y - h.y},
                             {centre.x + h.x, centre.y - h.y},
                             {centre.x + h.x, centre.y + h.y},
                             {centre.x - h.x, centre.y + h.y}};
    Vector3 corners[4];
    Vector2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {flat[i].x, y, flat[i].y};
        uvs[i] = Planar(flat[i], uvMin, uvMax);
    }
    mesh.Quad(corners, {0, 1, 0}, uvs);
    return mesh;
}

MeshData MeshShapes::Box(const Vector3& c, const Vector3& size) {
    MeshData mesh;
    const Vector3 h = size * 0.5f;
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {1.0f, -1.0f}) {
            Vector3 n(0);
            n[axis] = sign;
            // The two axes that span the face: for axis 1 (y) they are 2 (z) and 0 (x). Both signs
            // use the same corner order, because Quad turns the winding to match n.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 corners[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vector3 p = c;
                p[axis] += sign * h[axis];
                p[u] += su[k] * h[u];
                p[v] += sv[k] * h[v];
                corners[k] = p;
            }
            mesh.Quad(corners, n, uvs);
        }
    return mesh;
}

MeshData MeshShapes::Cylinder(float bottomRadius, float topRadius, float bottom, float height, int segments) {
    MeshData mesh;
    const float top = bottom + height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * static_cast<float>(i) / segments, a1 = kTau * static_cast<float>(i + 1) / segments;
        const Vector3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        // Tilts the side normals to suit the taper. Radii 2.5 at the bottom and 2.65 at the top
        // over a height of 0.3 give -0.5, so the normals lean downwards. The lower limit on the
        // height avoids a division by zero.
        const float slope = (bottomRadius - topRadius) / std::max(height, 1e-4f);
        const Vector3 n0 = glm::normalize(d0 + Vector3(0, slope, 0)), n1 = glm::normalize(d1 + Vector3(0, slope, 0));
        const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        // Each segment has its own four vertices, so the last one can end at u = 1 where the first
        // starts at 0.
        const uint32_t a = mesh.Vertex(d0 * bottomRadius + Vector3(0, bottom, 0), n0, {u0, 0});
        const uint32_t b = mesh.Vertex(d1 * bottomRadius + Vector3(0, bottom, 0), n1, {u1, 0});
        const uint32_t c = mesh.Vertex(d1 * topRadius + Vector3(0, top, 0), n1, {u1, 1});
        const uint32_t d = mesh.Vertex(d0 * topRadius + Vector3(0, top, 0), n0, {u0, 1});
        const Vector3 out = (d0 + d1) * 0.5f;
        // At a radius of zero the two points of that rim coincide, so the triangle that has both
        // of them is left out.
        if (bottomRadius > 0) mesh.Triangle(a, b, c, out);
        if (topRadius > 0) mesh.Triangle(a, c, d, out);
    }
    // The caps repeat the rim points because their normals are vertical and their uvs form a disc.
    for (const auto& [y, r, facing] : {std::tuple{top, topRadius, 1.0f}, std::tuple{bottom, bottomRadius, -1.0f}}) {
        if (r <= 0) continue;
        const Vector3 n(0, facing, 0);
        const uint32_t centre = mesh.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float a0 = kTau * static_cast<float>(i) / segments, a1 = kTau * static_cast<float>(i + 1) / segments;
            const uint32_t p = mesh.Vertex({r * std::cos(a0), y, r * std::sin(a0)}, n,
                                           {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
            const uint32_t q = mesh.Vertex({r * std::cos(a1), y, r * std::sin(a1)}, n,
                                           {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
            mesh.Triangle(centre, p, q, n);
        }
    }
    return mesh;
}

MeshData MeshShapes::Sphere(const Vector3& centre, float radius, int rings, int segments) {
    MeshData mesh;
    std::vector<uint32_t> ids;
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / rings;
        // One column more than there are segments: the last lies on the first in space but carries
        // u = 1 instead of 0.
        for (int s = 0; s <= segments; ++s) {
            const float theta = kTau * static_cast<float>(s) / segments;
            const Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            ids.push_back(mesh.Vertex(centre + n * radius, n,
                                      {static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings}));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Rows run from the top pole down. With 8 segments a row holds 9 ids, so r = 1, s = 2
            // gives a = 11, b = 12, c = 21 and d = 20.
            const uint32_t a = ids[static_cast<std::size_t>(r * row + s)], b = ids[static_cast<std::size_t>(r * row + s + 1)];
            const uint32_t c = ids[static_cast<std::size_t>((r + 1) * row + s + 1)], d = ids[static_cast<std::size_t>((r + 1) * row + s)];
            // Points from the centre to the middle of the patch; the tiny offset guards against
            // normalising a zero vector.
            const Vector3 out = glm::normalize(mesh.positions()[a] + mesh.positions()[c] - 2.0f * centre + Vector3(1e-6f));
            // At the top pole a and b coincide, and at the bottom pole c and d do, so those rows
            // get one triangle per segment.
            if (r > 0) mesh.Triangle(a, b, c, out);
            if (r < rings - 1) mesh.Triangle(a, c, d, out);
        }
    return mesh;
}

MeshData MeshShapes::Ribbon(const Vector2& a, const Vector2& b, float y, float width) {
    MeshData mesh;
    const float length = glm::distance(a, b);
    // Without a length there is no direction to lay the strip along, so the mesh stays empty.
    if (length <= 0) return mesh;
    // Half the width, at right angles to the segment. From (0,0) to (4,0) with width 1 it is
    // (0,0.5), so the strip spans z from -0.5 to 0.5.
    const Vector2 side = Vector2(-(b.y - a.y), b.x - a.x) / length * (width / 2);
    const Vector3 corners[4] = {{a.x - side.x, y, a.y - side.y}, {b.x - side.x, y, b.y - side.y},
                                {b.x + side.x, y, b.y + side.y}, {a.x + side.x, y, a.y + side.y}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.Quad(corners, {0, 1, 0}, uvs);
    return mesh;
}

}  // namespace nf::content
