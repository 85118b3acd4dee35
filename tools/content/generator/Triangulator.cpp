/*
 * Splits a polygon into triangles by ear clipping: it repeatedly cuts off a convex corner whose
 * triangle holds no other remaining corner, until three are left. The triples index the polygon
 * passed in, which must run counter-clockwise.
 */
#include "tools/content/generator/Triangulator.h"

namespace nf::content {

namespace {

// Twice the signed area of o, a, b, positive for a left turn; the products are taken in double to
// limit rounding near zero.
double Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::array<int, 3>> Triangulator::Triangulate(const Polygon& polygon) {
    const int n = static_cast<int>(polygon.size());
    std::vector<int> remaining;
    for (int i = 0; i < n; ++i) remaining.push_back(i);
    auto corner = [&](int k) -> const Vector2& { return polygon[static_cast<std::size_t>(k)]; };

    std::vector<std::array<int, 3>> triangles;
    while (remaining.size() > 3) {
        const int m = static_cast<int>(remaining.size());
        bool clipped = false;
        // Stops at the first ear, because the erase makes `m` and the neighbours stale. For a
        // square the first ear is {3, 0, 1}, leaving {1, 2, 3}.
        for (int i = 0; i < m && !clipped; ++i) {
            const int ia = remaining[static_cast<std::size_t>((i + m - 1) % m)];
            const int ib = remaining[static_cast<std::size_t>(i)];
            const int ic = remaining[static_cast<std::size_t>((i + 1) % m)];
            const Vector2& a = corner(ia);
            const Vector2& b = corner(ib);
            const Vector2& c = corner(ic);
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (const int other : remaining)
                if (other != ia && other != ib && other != ic && InTriangle(corner(other), a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            remaining.erase(remaining.begin() + i);
            clipped = true;
        }
        if (!clipped) {
            // Only flat corners are left: drop one and go on.
            bool dropped = false;
            for (int i = 0; i < m && !dropped; ++i) {
                const int ia = remaining[static_cast<std::size_t>((i + m - 1) % m)];
                const int ib = remaining[static_cast<std::size_t>(i)];
                const int ic = remaining[static_cast<std::size_t>((i + 1) % m)];
                if (Cross(corner(ia), corner(ib), corner(ic)) == 0) {
                    remaining.erase(remaining.begin() + i);
                    dropped = true;
                }
            }
            // The triangles cut so far are still returned, so a caller may get an incomplete
            // cover.
            if (!dropped) break;  // not a simple polygon
        }
    }
    // Fewer than three corners fall through to here and give an empty list.
    if (remaining.size() == 3) triangles.push_back({remaining[0], remaining[1], remaining[2]});
    return triangles;
}

}  // namespace nf::content
