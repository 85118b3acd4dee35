/*
 * Holds the stateless shape maths behind colliders and contact tests: ray hits, nearest points,
 * box overlap and edge crossings between triangle lists. Oriented boxes are handled by projecting
 * onto their axes, which splits a test into three one-dimensional ones and relies on the axes
 * being unit length and perpendicular. Boxes can also be turned into triangles, so that
 * EdgeCrossings can compare them with meshes.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace nf {

namespace {
constexpr float kEpsilon = 1e-7f;

Bounds TriangleBounds(const Triangle& t) {
    return Bounds::FromMinMax(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)));
}
}  // namespace

Vector3 Triangle::Normal() const {
    Vector3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    return len > 0 ? n / len : Vector3(0);
}

Bounds OrientedBox::bounds() const {
    Vector3 e(0);
    // Each box axis adds its absolute reach to the half extents. A unit cube turned 45 degrees
    // about z reaches 0.354 + 0.354 = 0.707 along both x and y.
    for (int i = 0; i < 3; ++i) e += glm::abs(axes[i]) * halfSize[i];
    return Bounds(center, e * 2.0f);
}

bool OrientedBox::Contains(const Vector3& p) const {
    Vector3 d = p - center;
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(d, axes[i])) > halfSize[i] + 1e-6f) return false;
    return true;
}

Vector3 OrientedBox::ClosestPoint(const Vector3& p) const {
    Vector3 d = p - center, out = center;
    // Clamps the offset separately along each axis: with a half size of 2, an offset of 5 becomes
    // 2 and one of 1 stays. A point inside therefore comes back unchanged, up to rounding.
    for (int i = 0; i < 3; ++i) out += axes[i] * std::clamp(glm::dot(d, axes[i]), -halfSize[i], halfSize[i]);
    return out;
}

std::array<Vector3, 8> OrientedBox::Corners() const {
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Bit 0 of the index picks the x side, bit 1 the y side and bit 2 the z side, so corner 5
        // (binary 101) is +x, -y, +z. The face table in Triangles depends on this order.
        Vector3 s((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        out[i] = center + axes[0] * (s.x * halfSize.x) + axes[1] * (s.y * halfSize.y) + axes[2] * (s.z * halfSize.z);
    }
    return out;
}

std::vector<Triangle> OrientedBox::Triangles() const {
    auto c = Corners();
    // Two triangles per face, by corner index bits (x = 1, y = 2, z = 4).
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    std::vector<Triangle> out;
    out.reserve(12);
    for (const auto& f : faces) {
        out.push_back({c[f[0]], c[f[1]], c[f[2]]});
        out.push_back({c[f[0]], c[f[2]], c[f[3]]});
    }
    return out;
}

std::optional<Geometry::TriangleHit> Geometry::RayTriangle(const Ray& ray, const Triangle& t, float maxDistance) {
    // Möller–Trumbore.
    Vector3 e1 = t.b - t.a, e2 = t.c - t.a;
    Vector3 p = glm::cross(ray.direction, e2);
    float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has
    // almost no area, so the division below would be meaningless. Its sign tells the facing, and
    // taking the absolute value accepts both.
    if (std::abs(det) < kEpsilon) return std::nullopt;
    float inv = 1.0f / det;
    Vector3 s = ray.origin - t.a;
    float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    Vector3 q = glm::cross(s, e1);
    float v = glm::dot(ray.direction, q) * inv;
    // u was checked against 0 and 1 already; the sum test cuts off the half of the parallelogram
    // beyond edge bc.
    if (v < 0 || u + v > 1) return std::nullopt;
    float d = glm::dot(e2, q) * inv;
    if (d < 0 || d > maxDistance) return std::nullopt;
    return TriangleHit{d, u, v};
}

std::optional<float> Geometry::RaySphere(const Ray& ray, const Vector3& center, float radius, float maxDistance) {
    Vector3 m = ray.origin - center;
    float c = glm::dot(m, m) - radius * radius;
    if (c <= 0) return std::nullopt;  // starts inside
    float b = glm::dot(m, ray.direction);
    // The origin is outside here, so a positive b means the ray points away from the sphere.
    if (b > 0) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry point, and this form needs a unit direction. From 5 units
    // away, aimed at the centre of a sphere of radius 2: b = -5, c = 21, disc = 4, d = 3.
    float d = -b - std::sqrt(disc);
    if (d > maxDistance) return std::nullopt;
    return d;
}

// Clips the ray against three pairs of parallel planes and keeps the stretch that lies between all
// of them. The last pair entered gives the distance and the normal. With a half size of 1 and an
// origin 4 units out on the negative side of an axis, a ray along that axis enters at 3 and leaves
// at 5.
std::optional<std::pair<float, Vector3>> Geometry::RayBox(const Ray& ray, const OrientedBox& box, float maxDistance) {
    if (box.Contains(ray.origin)) return std::nullopt;
    Vector3 d = ray.origin - box.center;
    float tNear = 0, tFar = maxDistance;
    Vector3 normal(0);
    for (int i = 0; i < 3; ++i) {
        float o = glm::dot(d, box.axes[i]), dir = glm::dot(ray.direction, box.axes[i]);
        float h = box.halfSize[i];
        // Parallel to this pair of planes, the ray is between them along its whole length or not
        // at all, and dividing by dir must be avoided.
        if (std::abs(dir) < kEpsilon) {
            if (o < -h || o > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / dir, t2 = (h - o) / dir;
        Vector3 n1 = -box.axes[i];
        // A ray running against the axis meets the positive face first, so the two crossings swap
        // and the normal flips.
        if (t1 > t2) {
            std::swap(t1, t2);
            n1 = box.axes[i];
        }
        if (t1 > tNear) {
            tNear = t1;
            normal = n1;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    return std::make_pair(tNear, normal);
}

// Works out whether the nearest feature is a corner, an edge or the face, and returns as soon as
// one is settled. The later tests rely on the earlier regions being ruled out, so their order
// matters.
Vector3 Geometry::ClosestPointOnTriangle(const Vector3& p, const Triangle& t) {
    // Ericson, Real-Time Collision Detection 5.1.5.
    Vector3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t.a;
    Vector3 bp = p - t.b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t.b;
    float vc = d1 * d4 - d3 * d2;
    // vc is the unscaled weight of corner c; when it is not positive, the point lies beyond edge
    // ab. The fraction is the position along that edge: for ab of length 4 and a point 1 along it,
    // d1 = 4 and d3 = -12, giving 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - t.c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t.c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // What remains projects into the face. Dividing by the sum makes the three weights add to 1,
    // so the weight of corner a is implied by starting from it.
    float denom = 1.0f / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

bool Geometry::BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    Vector3 d = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        float len = glm::length(axis);
        // Nearly parallel edges have no usable cross product. The axis is skipped as not
        // separating, since the face axes already cover that case.
        if (len < 1e-6f) return false;
        Vector3 n = axis / len;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfSize[i] * std::abs(glm::dot(a.axes[i], n));
            rb += b.halfSize[i] * std::abs(glm::dot(b.axes[i], n));
        }
        // The comparison is strict, so boxes that exactly meet count as overlapping.
        return std::abs(glm::dot(d, n)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

bool Geometry::EdgeCrossings(const std::vector<Triangle>& a, const std::vector<Triangle>& b, const Bounds& region,
                             std::vector<Vector3>* points) {
    bool found = false;
    auto cross = [&](const std::vector<Triangle>& edges, const std::vector<Triangle>& faces) {
        for (const Triangle& e : edges) {
            if (!TriangleBounds(e).Intersects(region)) continue;
            const Vector3* corners[3] = {&e.a, &e.b, &e.c};
            for (int k = 0; k < 3; ++k) {
                Vector3 from = *corners[k], to = *corners[(k + 1) % 3];
                float len = glm::length(to - from);
                if (len < kEpsilon) continue;
                Ray segment(from, to - from);
                Bounds segBounds = Bounds::FromMinMax(glm::min(from, to), glm::max(from, to));
                for (const Triangle& f : faces) {
                    if (!TriangleBounds(f).Intersects(segBounds)) continue;
                    auto hit = RayTriangle(segment, f, len);
                    if (!hit) continue;
                    found = true;
                    // Leaves only the lambda; the check of `found` below is what stops the second
                    // pass.
                    if (!points) return;
                    // An edge shared by two triangles is walked once for each, so the same point
                    // can be collected twice.
                    points->push_back(segment.GetPoint(hit->distance));
                }
            }
        }
    };
    cross(a, b);
    // Both directions are needed: a small shape can pierce the middle of a large triangle whose
    // own edges cross nothing.
    if (!found || points) cross(b, a);
    return found;
}

}  // namespace nf
