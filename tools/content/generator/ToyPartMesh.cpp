/*
 * Turns a flat outline and a depth into a chamfered solid with texture coordinates, then measures
 * how much of the texture it covers. Build insets the outline, fills both caps with the triangles
 * found by Triangulator, then walks the sides and adds three quads for each. A second list of
 * texture coordinates grows in step with the mesh's vertices, and UsedTexels looks it up by the
 * mesh's vertex indices, so the two must stay in the same order.
 */
#include "tools/content/generator/ToyPartMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/content/generator/Triangulator.h"

namespace nf::content {

namespace {

// Texture regions: front cap, back cap, and the strip of the sides (front chamfer, wall, back chamfer).
constexpr Vector2 kFrontMin{0.01f, 0.01f}, kFrontMax{0.49f, 0.74f};
// The 0.02 gaps keep the regions apart on the coverage grid: with 64 texels a side, the centres
// 31.5/64 = 0.492 and 32.5/64 = 0.508 fall between the two caps.
constexpr Vector2 kBackMin{0.51f, 0.01f}, kBackMax{0.99f, 0.74f};
constexpr float kStripU0 = 0.01f, kStripU1 = 0.99f;
constexpr float kStripV[4] = {0.76f, 0.8f, 0.95f, 0.99f};

// The outline moved inwards by `inset` along each corner's bisector (mitre capped at sharp corners).
std::vector<Vector2> Inset(const Polygon& outline, float inset) {
    // Gives one point per outline corner, in the same order, so Build can use the outline's
    // indices on the result. Neighbouring corners must differ, since normalize divides by the
    // side's length.
    std::vector<Vector2> out;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = outline.At(static_cast<std::ptrdiff_t>(i) - 1), v = outline[i], q = outline.At(static_cast<std::ptrdiff_t>(i) + 1);
        const Vector2 e1 = glm::normalize(v - p), e2 = glm::normalize(q - v);
        const Vector2 n1(-e1.y, e1.x), n2(-e2.y, e2.x);  // inward: left of a counter-clockwise side
        Vector2 bisector = n1 + n2;
        const float length = glm::length(bisector);
        // Where the outline doubles back, the two normals cancel and their sum has no direction,
        // so the first normal stands in.
        bisector = length > 1e-4f ? bisector / length : n1;
        // Dividing by the cosine keeps both sides `inset` away: at a right angle it is 0.707, and
        // the corner moves 1.41 times `inset`. The 0.35 floor prevents division by zero; the 2.5
        // cap takes over below a cosine of 0.4.
        const float mitre = std::min(inset / std::max(glm::dot(bisector, n1), 0.35f), inset * 2.5f);
        out.push_back(v + bisector * mitre);
    }
    return out;
}

Vector2 Fit(const Vector2& p, const Vector2& min, const Vector2& max, const Vector2& regionMin, const Vector2& regionMax) {
    const Vector2 size = glm::max(max - min, Vector2(1e-4f));
    return regionMin + (p - min) / size * (regionMax - regionMin);
}

float Cross(const Vector2& a, const Vector2& b, const Vector2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Texel centres of a square grid covered by the triangles' texture coordinates.
float UsedTexels(const MeshData& mesh, const std::vector<Vector2>& uvs, int resolution) {
    std::vector<bool> used(static_cast<std::size_t>(resolution * resolution), false);
    const auto& tris = mesh.triangles();
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vector2 a = uvs[tris[t]], b = uvs[tris[t + 1]], c = uvs[tris[t + 2]];
        const Vector2 lo = glm::min(a, glm::min(b, c)) * static_cast<float>(resolution);
        const Vector2 hi = glm::max(a, glm::max(b, c)) * static_cast<float>(resolution);
        for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(resolution - 1, static_cast<int>(hi.y)); ++y)
            for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(resolution - 1, static_cast<int>(hi.x)); ++x) {
                const Vector2 p((x + 0.5f) / resolution, (y + 0.5f) / resolution);
                const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
                const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
                // Only mixed signs mean outside, so both windings are accepted, and a centre lying
                // on an edge counts. A texel shared by two triangles is still marked once.
                if (!(negative && positive)) used[static_cast<std::size_t>(y * resolution + x)] = true;
            }
    }
    return static_cast<float>(std::count(used.begin(), used.end(), true)) / static_cast<float>(used.size());
}

}  // namespace

ToyPartMesh::Result ToyPartMesh::Build(const Polygon& input, float depth) {
    // The winding has to be settled first: Inset, Triangulate and the outward normals below all
    // take the inside to be left of each side.
    const Polygon outline = input.CounterClockwise();
    const Vector2 min = outline.Min(), max = outline.Max();
    const float smallest = std::min(max.x - min.x, max.y - min.y);
    // At most a third of the depth goes to each chamfer, so a wall remains: depth 0.3 on a part 1
    // wide gives min(0.12, 0.1, 0.15) = 0.1, leaving 0.1 of wall.
    const float bevel = std::min({0.12f, depth / 3, smallest * 0.15f});
    const float half = depth / 2;
    const std::vector<Vector2> inner = Inset(outline, bevel);
    const auto caps = Triangulator::Triangulate(outline);

    Result result;
    MeshData& mesh = result.mesh;
    std::vector<Vector2> uvs;
    const auto vertex = [&](const Vector3& p, const Vector3& n, const Vector2& uv) {
        uvs.push_back(uv);
        return mesh.Vertex(p, n, uv);
    };
    for (const bool front : {true, false}) {
        const float z = front ? -half : half;
        const Vector3 facing(0, 0, front ? -1.0f : 1.0f);
        std::vector<uint32_t> ids;
        for (const Vector2& p : inner) {
            Vector2 uv = front ? Fit(p, min, max, kFrontMin, kFrontMax) : Fit(p, min, max, kBackMin, kBackMax);
            if (!front) uv.x = kBackMin.x + kBackMax.x - uv.x;  // seen from behind, the back cap is mirrored
            ids.push_back(vertex({p.x, p.y, z}, facing, uv));
        }
        for (const auto& t : caps)
            mesh.Triangle(ids[static_cast<std::size_t>(t[0])], ids[static_cast<std::size_t>(t[1])],
                          ids[static_cast<std::size_t>(t[2])], facing);
    }

    float perimeter = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) perimeter += glm::length(outline.At(static_cast<std::ptrdiff_t>(i) + 1) - outline[i]);
    float run = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        const Vector2 a = outline[i], b = outline[j];
        const Vector2 along = b - a;
        const float length = glm::length(along);
        const Vector2 outward = glm::normalize(Vector2(along.y, -along.x));
        // Each side takes a share of the strip equal to its share of the perimeter: on a unit
        // square the second side runs from 0.01 + 0.98 × 0.25 = 0.255 to 0.5.
        const float u0 = kStripU0 + (kStripU1 - kStripU0) * run / perimeter;
        const float u1 = kStripU0 + (kStripU1 - kStripU0) * (run + length) / perimeter;
        run += length;
        // Rings from the front cap's edge round to the back cap's edge.
        const std::array<Vector3, 4> ringA = {Vector3(inner[i], -half), Vector3(a, -half + bevel), Vector3(a, half - bevel),
                                              Vector3(inner[i], half)};
        const std::array<Vector3, 4> ringB = {Vector3(inner[j], -half), Vector3(b, -half + bevel), Vector3(b, half - bevel),
                                              Vector3(inner[j], half)};
        const Vector3 side(outward, 0);
        // A chamfer goes inwards and along z by the same bevel, hence the even mix of side and z
        // direction.
        const Vector3 normals[3] = {glm::normalize(side + Vector3(0, 0, -1)), side, glm::normalize(side + Vector3(0, 0, 1))};
        for (int band = 0; band < 3; ++band) {
            const Vector3 corners[4] = {ringA[band], ringB[band], ringB[band + 1], ringA[band + 1]};
            const Vector2 quadUv[4] = {{u0, kStripV[band]}, {u1, kStripV[band]}, {u1, kStripV[band + 1]}, {u0, kStripV[band + 1]}};
            for (int k = 0; k < 4; ++k) uvs.push_back(quadUv[k]);
            mesh.Quad(corners, normals[band], quadUv);
        }
    }
    result.usedTexels = UsedTexels(mesh, uvs, kCoverageResolution);
    return result;
}

}  // namespace nf::content
