/*
 * Builds each shape by filling local lists of positions, texture coordinates and indices and
 * handing them to Build, which makes the mesh. The flat shapes are assembled from AddFace squares;
 * the sphere generates its own grid and then replaces the normals Build calculated.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

namespace nf {

namespace {
constexpr float kPi = 3.14159265358979f;

// A square from a corner and two edge vectors; its normal is cross(up, right) (clockwise seen from it).
void AddFace(std::vector<Vector3>& v, std::vector<Vector2>& uv, std::vector<uint32_t>& idx, const Vector3& corner,
             const Vector3& right, const Vector3& up) {
    uint32_t base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {corner, corner + right, corner + right + up, corner + up});
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles wind so that their normal is cross(up, right): for Quad, +y × +x = −z. `base`
    // shifts the indices past the faces already added, so the second cube face uses vertices 4 to
    // 7.
    idx.insert(idx.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

std::shared_ptr<Mesh> Build(const char* name, std::vector<Vector3> v, std::vector<Vector2> uv, std::vector<uint32_t> idx) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(idx));
    // Must follow the vertices and triangles it reads.
    mesh->RecalculateNormals();
    return mesh;
}
}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Quad(float size) {
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;
    float h = size * 0.5f;
    AddFace(v, uv, idx, {-h, -h, 0}, {size, 0, 0}, {0, size, 0});
    return Build("Quad", std::move(v), std::move(uv), std::move(idx));
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float size) {
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;
    float h = size * 0.5f;
    AddFace(v, uv, idx, {-h, 0, -h}, {size, 0, 0}, {0, 0, size});
    return Build("Plane", std::move(v), std::move(uv), std::move(idx));
}

// Faces share no vertices, 24 in all, so each keeps its own flat normal and full 0..1 texture
// square.
std::shared_ptr<Mesh> MeshPrimitives::Cube(float size) {
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;
    float h = size * 0.5f, s = size;
    AddFace(v, uv, idx, {-h, -h, -h}, {s, 0, 0}, {0, s, 0});   // −z
    AddFace(v, uv, idx, {h, -h, h}, {-s, 0, 0}, {0, s, 0});    // +z
    AddFace(v, uv, idx, {h, -h, -h}, {0, 0, s}, {0, s, 0});    // +x
    AddFace(v, uv, idx, {-h, -h, h}, {0, 0, -s}, {0, s, 0});   // −x
    AddFace(v, uv, idx, {-h, h, -h}, {s, 0, 0}, {0, 0, s});    // +y
    AddFace(v, uv, idx, {-h, -h, h}, {s, 0, 0}, {0, 0, -s});   // −y
    return Build("Cube", std::move(v), std::move(uv), std::move(idx));
}

std::shared_ptr<Mesh> MeshPrimitives::UvSphere(float radius, int longitudeSegments, int latitudeSegments) {
    // Smaller counts are raised to 3 and 2, the least that enclose a volume.
    const int lon = std::max(3, longitudeSegments), lat = std::max(2, latitudeSegments);
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;
    for (int j = 0; j <= lat; ++j) {
        float fv = static_cast<float>(j) / lat, theta = fv * kPi;
        // i runs to lon inclusive: the last column repeats the first column's positions but has u
        // = 1, so the texture does not run backwards across the seam. 32 by 16 segments give 33 ×
        // 17 = 561 vertices.
        for (int i = 0; i <= lon; ++i) {
            float fu = static_cast<float>(i) / lon, phi = fu * 2 * kPi;
            v.push_back(radius * Vector3(std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi)));
            uv.push_back({fu, fv});
        }
    }
    auto at = [&](int i, int j) { return static_cast<uint32_t>(j * (lon + 1) + i); };
    for (int j = 0; j < lat; ++j)
        for (int i = 0; i < lon; ++i) {
            uint32_t p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1);
            // A pole row is practically one point repeated, so one of the two triangles in each
            // cell touching it would have no area and is left out.
            if (j > 0) idx.insert(idx.end(), {p00, p01, p10});
            if (j < lat - 1) idx.insert(idx.end(), {p10, p01, p11});
        }
    auto mesh = Build("UvSphere", std::move(v), std::move(uv), std::move(idx));
    // Smooth normals point straight out (the seam and poles would otherwise average unevenly).
    std::vector<Vector3> normals;
    // At radius 0 every position is the origin, which has no direction to normalize.
    for (const Vector3& p : mesh->vertices()) normals.push_back(radius > 0 ? glm::normalize(p) : Vector3(0, 1, 0));
    mesh->SetNormals(std::move(normals));
    return mesh;
}

}  // namespace nf
