/*
 * Works out which surface point and normal each texel of a texture shows, and shares the result
 * between meshes of equal geometry. The constructor only bins the triangles into tiles and gives
 * each tile a rough box; the texels follow when Built or BuildAhead rasterises a tile, which
 * appends them to the shared arrays and tightens the tile's box. When the last tile is built the
 * triangles are released, so nothing may rasterise after that. For hands out maps through a cache
 * keyed by geometry hash and size. The lazy work changes mutable members behind const methods
 * without any locking.
 */
#include "engine/paint/SurfaceMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <tuple>

#include "engine/core/StateReset.h"
#include "engine/render/Mesh.h"

namespace nf {

namespace {

int8_t QuantizeNormal(float v) {
    float q = std::clamp(v, -1.0f, 1.0f) * 127.0f;
    return static_cast<int8_t>(q + (q >= 0 ? 0.5f : -0.5f));
}

// 128 bits over what a map is made of: the positions, normals, texture coordinates and triangles.
// Copies of one mesh (each part's own instance of its shared mesh) share a map; a mesh whose data
// changed gets a map of its own.
class GeometryFingerprint {
public:
    explicit GeometryFingerprint(const Mesh& mesh) {
        Add(mesh.vertices());
        Add(mesh.normals());
        Add(mesh.uv());
        Add(mesh.GetTriangles());
    }
    std::pair<uint64_t, uint64_t> value() const { return {m_A, m_B}; }

private:
    // Hashes the raw bytes in 8-byte words, then the zero-padded rest, then the size. Mixing in
    // the size keeps arrays apart that differ only in trailing zeros, and marks where one array
    // ends and the next begins. One 12-byte position gives a full word, a 4-byte tail and the size
    // 12.
    template <class T>
    void Add(const std::vector<T>& items) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        const std::size_t size = items.size() * sizeof(T);
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            Mix(word);
        }
        uint64_t tail = 0;
        if (size > at) std::memcpy(&tail, bytes + at, size - at);
        Mix(tail);
        Mix(size);
    }
    // Each step feeds on the previous state, so the order of the words counts. m_B also takes in
    // the m_A just updated, so the two lines must keep their order.
    void Mix(uint64_t word) {
        m_A = Avalanche((m_A ^ word) * 0x9e3779b97f4a7c15ull);
        m_B = Avalanche((m_B + word) * 0xc2b2ae3d27d4eb4full) ^ (m_A >> 29);
    }
    static uint64_t Avalanche(uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        return x;
    }
    uint64_t m_A = 0x243f6a8885a308d3ull;
    uint64_t m_B = 0x13198a2e03707344ull;
};

using CacheKey = std::tuple<uint64_t, uint64_t, int, int>;

// Maps stay shared while anyone holds them; the most recently used ones are also kept alive up to a
// memory budget, so a board or part that comes back (the next level's board) is not built again.
constexpr std::size_t kKeptBytes = 8u << 20;
struct MapCache {
    std::map<CacheKey, std::weak_ptr<const SurfaceMap>> shared;
    std::list<std::pair<CacheKey, std::shared_ptr<const SurfaceMap>>> recent;  // most recent first

    // Moves the map to the front, then walks from newest to oldest adding up sizes. Erased entries
    // stay in the sum, so once the budget is passed everything older goes too: with 5, 4 and 1 MiB
    // only the first stays. The front entry is kept even when it alone exceeds the budget. Sizes
    // are measured anew each time because maps change as their tiles are built.
    void Touch(const CacheKey& key, std::shared_ptr<const SurfaceMap> map) {
        recent.remove_if([&](const auto& e) { return e.first == key; });
        recent.emplace_front(key, std::move(map));
        std::size_t bytes = 0;
        for (auto it = recent.begin(); it != recent.end();) {
            bytes += it->second->memoryBytes();
            it = bytes > kKeptBytes && it != recent.begin() ? recent.erase(it) : std::next(it);
        }
    }
};
MapCache& Cache() {
    static MapCache cache;
    return cache;
}
// Built maps are dropped with the rest of a run's state (holders keep theirs).
const bool kResetRegistered = StateReset::Register([] { Cache() = MapCache{}; });
}  // namespace

// Hashes the whole geometry on every call, even when the map is found. The shared table holds weak
// pointers, so an entry can outlive its map; lock() then returns null and the map is built again.
// Expired entries are swept only on such a miss.
std::shared_ptr<const SurfaceMap> SurfaceMap::For(const Mesh& mesh, int width, int height) {
    MapCache& cache = Cache();
    const auto [a, b] = GeometryFingerprint(mesh).value();
    const CacheKey key{a, b, width, height};
    std::shared_ptr<const SurfaceMap> map;
    if (auto it = cache.shared.find(key); it != cache.shared.end()) map = it->second.lock();
    if (!map) {
        std::erase_if(cache.shared, [](const auto& entry) { return entry.second.expired(); });
        map = std::make_shared<const SurfaceMap>(mesh, width, height);
        cache.shared[key] = map;
    }
    cache.Touch(key, map);
    return map;
}

// Shifts over a map's life: the texel arrays grow with each built tile, and the triangle part
// drops to zero after the last.
std::size_t SurfaceMap::memoryBytes() const {
    std::size_t bytes = sizeof(SurfaceMap) + m_Triangles.size() * sizeof(UvTriangle) +
                        m_TileTriangles.size() * sizeof(uint32_t);
    bytes += m_Tiles.capacity() * sizeof(Tile) + m_Offset.capacity() + m_Normal.capacity() +
             3 * m_Position[0].capacity() * sizeof(uint16_t);
    return bytes;
}

// A zero size, or texture coordinates that do not match the vertices one to one, leave the map
// without tiles. Normals that do not match are replaced by face normals.
SurfaceMap::SurfaceMap(const Mesh& mesh, int width, int height)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)) {
    const auto& verts = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& normals = mesh.normals();
    if (m_Width == 0 || m_Height == 0 || uv.size() != verts.size()) return;
    const bool smooth = normals.size() == verts.size();

    const int tilesX = (m_Width + kTileSize - 1) / kTileSize, tilesY = (m_Height + kTileSize - 1) / kTileSize;
    struct TileRange {
        int x0, y0, x1, y1;
    };
    std::vector<TileRange> ranges;  // per kept triangle
    // Counts go one slot late, so the running sum below turns them into start offsets. Counts of
    // 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: the second tile is empty and the
    // third owns entries 2 to 4.
    std::vector<uint32_t> perTile(static_cast<std::size_t>(tilesX) * tilesY + 1, 0);
    const std::vector<uint32_t> idx = mesh.GetTriangles();
    const Vector2 scale(static_cast<float>(m_Width), static_cast<float>(m_Height));
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        uint32_t i0 = idx[t], i1 = idx[t + 1], i2 = idx[t + 2];
        if (i0 >= verts.size() || i1 >= verts.size() || i2 >= verts.size()) continue;
        UvTriangle tri;
        tri.a = uv[i0] * scale;
        tri.b = uv[i1] * scale;
        tri.c = uv[i2] * scale;
        float area2 = (tri.b.x - tri.a.x) * (tri.c.y - tri.a.y) - (tri.c.x - tri.a.x) * (tri.b.y - tri.a.y);
        // A triangle without area in texture space covers no texel and would divide by zero. The
        // sign is kept, so mirrored triangles still get positive weights inside.
        if (std::abs(area2) < 1e-12f) continue;
        tri.inverseArea = 1.0f / area2;
        tri.pa = verts[i0];
        tri.pb = verts[i1];
        tri.pc = verts[i2];
        Vector3 face = glm::cross(tri.pb - tri.pa, tri.pc - tri.pa);
        face = glm::length(face) > 0 ? glm::normalize(face) : Vector3(0, 1, 0);
        tri.na = smooth ? normals[i0] : face;
        tri.nb = smooth ? normals[i1] : face;
        tri.nc = smooth ? normals[i2] : face;
        // Bin by the texels it covers plus the border it spreads into.
        Vector2 lo = glm::min(tri.a, glm::min(tri.b, tri.c)), hi = glm::max(tri.a, glm::max(tri.b, tri.c));
        // Texel x has its centre at x + 0.5, hence the half. A triangle from 10.2 to 20.2 gives
        // texels 9 to 20, and 7 to 22 with the border, so it is listed in tiles 0 and 1.
        int x0 = std::max(0, static_cast<int>(std::floor(lo.x - 0.5f)) - kBorder);
        int y0 = std::max(0, static_cast<int>(std::floor(lo.y - 0.5f)) - kBorder);
        int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(hi.x - 0.5f)) + kBorder);
        int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(hi.y - 0.5f)) + kBorder);
        if (x0 > x1 || y0 > y1) continue;
        m_Triangles.push_back(tri);
        ranges.push_back({x0 / kTileSize, y0 / kTileSize, x1 / kTileSize, y1 / kTileSize});
        for (int ty = y0 / kTileSize; ty <= y1 / kTileSize; ++ty)
            for (int tx = x0 / kTileSize; tx <= x1 / kTileSize; ++tx) ++perTile[static_cast<std::size_t>(ty) * tilesX + tx + 1];
    }
    // Triangle lists of all tiles in one array, tile by tile.
    for (std::size_t i = 1; i < perTile.size(); ++i) perTile[i] += perTile[i - 1];
    m_TileTriangles.resize(perTile.back());
    // A write cursor per tile. Triangles are entered in ascending order, and Rasterise relies on
    // that to let the earliest one win an overlap.
    std::vector<uint32_t> fill(perTile.begin(), perTile.end() - 1);
    for (uint32_t id = 0; id < ranges.size(); ++id)
        for (int ty = ranges[id].y0; ty <= ranges[id].y1; ++ty)
            for (int tx = ranges[id].x0; tx <= ranges[id].x1; ++tx) m_TileTriangles[fill[static_cast<std::size_t>(ty) * tilesX + tx]++] = id;

    // A triangle maps the apron square's sides to two surface vectors, found once per triangle: a
    // parallelogram's box is one corner plus the negative and the positive parts of its sides.
    constexpr float kApron = static_cast<float>(kTileSize + 2 * kBorder);
    std::vector<std::array<Vector3, 2>> sides;
    sides.reserve(m_Triangles.size());
    for (const UvTriangle& tri : m_Triangles) {
        const Vector3 e1 = tri.pb - tri.pa, e2 = tri.pc - tri.pa;
        // How far the surface point moves per texel in x and in y: the slopes of the weights in
        // At, applied to the triangle's edges.
        const Vector3 perX = (e1 * (tri.c.y - tri.a.y) - e2 * (tri.b.y - tri.a.y)) * tri.inverseArea;
        const Vector3 perY = (e2 * (tri.b.x - tri.a.x) - e1 * (tri.c.x - tri.a.x)) * tri.inverseArea;
        sides.push_back({perX * kApron, perY * kApron});
    }
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            const std::size_t cell = static_cast<std::size_t>(ty) * tilesX + tx;
            // Tiles without triangles are left out, so an index into m_Tiles is not a cell number.
            if (perTile[cell] == perTile[cell + 1]) continue;
            Tile tile;
            tile.triangleFirst = perTile[cell];
            tile.triangleCount = perTile[cell + 1] - perTile[cell];
            tile.x0 = tx * kTileSize;
            tile.y0 = ty * kTileSize;
            // Every texel of the tile lies on a triangle within the tile's apron, and a triangle maps
            // that square to a parallelogram: its corners bound the tile until it is built.
            const float ax0 = static_cast<float>(tile.x0 - kBorder), ay0 = static_cast<float>(tile.y0 - kBorder);
            for (uint32_t t = tile.triangleFirst; t < tile.triangleFirst + tile.triangleCount; ++t) {
                const uint32_t id = m_TileTriangles[t];
                const Vector3 corner = m_Triangles[id].At(ax0, ay0);
                const Vector3 zero(0);
                // On one axis, a corner at 1 with sides 4 and -2 gives the box -1 to 5.
                const Vector3 lo = corner + glm::min(sides[id][0], zero) + glm::min(sides[id][1], zero);
                const Vector3 hi = corner + glm::max(sides[id][0], zero) + glm::max(sides[id][1], zero);
                tile.min = t == tile.triangleFirst ? lo : glm::min(tile.min, lo);
                tile.max = t == tile.triangleFirst ? hi : glm::max(tile.max, hi);
            }
            m_Tiles.push_back(std::move(tile));
        }
    std::vector<Vector3> mins, maxs;
    mins.reserve(m_Tiles.size());
    maxs.reserve(m_Tiles.size());
    for (const Tile& tile : m_Tiles) {
        mins.push_back(tile.min);
        maxs.push_back(tile.max);
    }
    // Grid entries follow the order of m_Tiles, which must not be reordered or resized from here
    // on.
    m_Grid = TileGrid(mins, maxs);
    m_Unbuilt = m_Tiles.size();
    if (m_Unbuilt == 0) ReleaseTriangles();
}

// w1 and w2 are the weights of b and c, left unclamped so that points outside extrapolate. With a
// = (0, 0), b = (10, 0) and c = (0, 10), the point (5, 0) has w1 = 0.5, halfway from pa to pb,
// while (20, 0) has w1 = 2, one edge length beyond pb.
Vector3 SurfaceMap::UvTriangle::At(float x, float y) const {
    const float w1 = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) * inverseArea;
    const float w2 = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) * inverseArea;
    return pa * (1 - w1 - w2) + pb * w1 + pc * w2;
}

// The returned reference stays valid, but building a tile can move the texel arrays. Pointers from
// quantized() and offsets() must therefore be fetched again after a call that built one.
const SurfaceMap::Tile& SurfaceMap::Built(std::size_t index) const {
    Tile& tile = m_Tiles[index];
    if (!tile.built) {
        Rasterise(tile);
        if (--m_Unbuilt == 0) ReleaseTriangles();
    }
    return tile;
}

// Runs once no tile is left to build. The texel arrays have reached their final size by then, so
// their spare capacity can go as well.
void SurfaceMap::ReleaseTriangles() const {
    m_Offset.shrink_to_fit();
    m_Normal.shrink_to_fit();
    for (auto& axis : m_Position) axis.shrink_to_fit();
    m_Triangles.clear();
    m_Triangles.shrink_to_fit();
    m_TileTriangles.clear();
    m_TileTriangles.shrink_to_fit();
}

// The cursor resumes where the last call stopped and steps over tiles that brushes built
// meanwhile, which do not count towards maxTiles. It cannot run off the end: while m_Unbuilt is
// above zero, an unbuilt tile lies at or after it.
std::size_t SurfaceMap::BuildAhead(std::size_t maxTiles) const {
    std::size_t built = 0;
    for (; m_Unbuilt > 0 && built < maxTiles; ++m_NextUnbuilt)
        if (!m_Tiles[m_NextUnbuilt].built) {
            Built(m_NextUnbuilt);
            ++built;
        }
    return built;
}

std::size_t SurfaceMap::coveredTexelCount() const {
    BuildAll();
    return m_Offset.size();
}

void SurfaceMap::Rasterise(Tile& tile) const {
    // The tile is rasterised with an apron of kBorder texels, so border texels can copy neighbours
    // that lie in the next tile.
    constexpr int kSpan = kTileSize + 2 * kBorder;
    uint8_t valid[kSpan * kSpan] = {}, grown[kSpan * kSpan];
    Vector3 pos[kSpan * kSpan], nrm[kSpan * kSpan];
    const int ox = tile.x0 - kBorder, oy = tile.y0 - kBorder;
    // The part of the apron that lies on the texture.
    const int ax0 = std::max(0, -ox), ay0 = std::max(0, -oy);
    const int ax1 = std::min(kSpan, m_Width - ox), ay1 = std::min(kSpan, m_Height - oy);
    int covered = 0;
    for (uint32_t t = tile.triangleFirst; t < tile.triangleFirst + tile.triangleCount; ++t) {
        const UvTriangle& tri = m_Triangles[m_TileTriangles[t]];
        const bool flat = tri.na == tri.nb && tri.nb == tri.nc;
        Vector2 lo = glm::min(tri.a, glm::min(tri.b, tri.c)), hi = glm::max(tri.a, glm::max(tri.b, tri.c));
        int x0 = std::max(ox + ax0, static_cast<int>(std::floor(lo.x - 0.5f)));
        int y0 = std::max(oy + ay0, static_cast<int>(std::floor(lo.y - 0.5f)));
        int x1 = std::min(ox + ax1 - 1, static_cast<int>(std::ceil(hi.x - 0.5f)));
        int y1 = std::min(oy + ay1 - 1, static_cast<int>(std::ceil(hi.y - 0.5f)));
        // Barycentric weights of b and c at texel centres, stepped along each row.
        const float dw1 = (tri.c.y - tri.a.y) * tri.inverseArea, dw2 = -(tri.b.y - tri.a.y) * tri.inverseArea;
        for (int y = y0; y <= y1; ++y) {
            const float py = y + 0.5f, px = x0 + 0.5f;
            // Computed afresh for each row, so rounding from the stepping adds up over one row at
            // most.
            float w1 = ((px - tri.a.x) * (tri.c.y - tri.a.y) - (tri.c.x - tri.a.x) * (py - tri.a.y)) * tri.inverseArea;
            float w2 = ((tri.b.x - tri.a.x) * (py - tri.a.y) - (px - tri.a.x) * (tri.b.y - tri.a.y)) * tri.inverseArea;
            for (int x = x0; x <= x1; ++x, w1 += dw1, w2 += dw2) {
                const int k = (y - oy) * kSpan + (x - ox);
                const float w0 = 1 - w1 - w2;
                // The small tolerance keeps a texel centre on a shared edge from being rejected by
                // both triangles through rounding. If both accept it, the valid test leaves it to
                // the first.
                constexpr float kEdge = -1e-5f;
                if (valid[k] || w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
                valid[k] = 1;
                ++covered;
                pos[k] = tri.pa * w0 + tri.pb * w1 + tri.pc * w2;
                nrm[k] = flat ? tri.na : tri.na * w0 + tri.nb * w1 + tri.nc * w2;
            }
        }
    }
    // Grow the covered area by kBorder texels, one ring per pass (nothing to grow into when the whole
    // apron is covered).
    const int apronTexels = (ax1 - ax0) * (ay1 - ay0);
    for (int pass = 0; pass < kBorder && covered > 0 && covered < apronTexels; ++pass) {
        // New texels are marked in a copy, so they cannot serve as sources in the same pass;
        // otherwise one pass would spread further than one ring. Sides are tried before diagonals,
        // to copy from the nearer neighbour.
        std::copy(std::begin(valid), std::end(valid), std::begin(grown));
        for (int y = ay0; y < ay1; ++y) {
            for (int x = ax0; x < ax1; ++x) {
                const int k = y * kSpan + x;
                if (valid[k]) continue;
                static const int dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
                for (const auto& d : dirs) {
                    const int nx = x + d[0], ny = y + d[1];
                    if (nx < 0 || ny < 0 || nx >= kSpan || ny >= kSpan) continue;
                    const int nk = ny * kSpan + nx;
                    if (!valid[nk]) continue;
                    grown[k] = 1;
                    ++covered;
                    pos[k] = pos[nk];
                    nrm[k] = nrm[nk];
                    break;
                }
            }
        }
        std::copy(std::begin(grown), std::end(grown), std::begin(valid));
    }

    int inside[kTileSize * kTileSize];
    int n = 0;
    // The bounds gather in locals: stores into the tile could alias the arrays and stay in the loop.
    Vector3 lo = tile.min, hi = tile.max;
    for (int y = std::max(kBorder, ay0); y < std::min(kBorder + kTileSize, ay1); ++y)
        for (int x = std::max(kBorder, ax0); x < std::min(kBorder + kTileSize, ax1); ++x) {
            const int k = y * kSpan + x;
            if (!valid[k]) continue;
            lo = n == 0 ? pos[k] : glm::min(lo, pos[k]);
            hi = n == 0 ? pos[k] : glm::max(hi, pos[k]);
            inside[n++] = k;
        }
    tile.min = lo;
    tile.max = hi;
    tile.built = true;
    if (n == 0) {
        tile.max = tile.min - Vector3(1);  // empty: reached by nothing
        return;
    }
    tile.step = (tile.max - tile.min) / 65535.0f;
    const Vector3 range = tile.max - tile.min;
    // An axis without extent, such as the height of a flat floor, gets scale 0 instead of a
    // division by zero. Its step is 0 too, so decoding returns the minimum exactly.
    const Vector3 toQuantized(range.x > 0 ? 65535.0f / range.x : 0, range.y > 0 ? 65535.0f / range.y : 0,
                              range.z > 0 ? 65535.0f / range.z : 0);
    // Ranges are appended in the order tiles get built, not in tile order.
    tile.first = static_cast<uint32_t>(m_Offset.size());
    tile.count = static_cast<uint32_t>(n);
    const std::size_t end = tile.first + tile.count;
    m_Offset.resize(end);
    m_Normal.resize(end * 3);
    for (auto& axis : m_Position) axis.resize(end);
    // Written through locals: the byte stores could alias any member, which the loop would then reload.
    uint8_t* const offsets = m_Offset.data() + tile.first;
    int8_t* const normals = m_Normal.data() + std::size_t{tile.first} * 3;
    uint16_t* const positions[3] = {m_Position[0].data() + tile.first, m_Position[1].data() + tile.first,
                                    m_Position[2].data() + tile.first};
    for (int i = 0; i < n; ++i) {
        const int k = inside[i];
        // Removes the apron and packs both coordinates into a byte, at most 255. For k = 127 the
        // column is 7 - 2 = 5 and the row 6 - 2 = 4, giving 5 + 4 × 16 = 69.
        offsets[i] = static_cast<uint8_t>((k % kSpan - kBorder) + (k / kSpan - kBorder) * kTileSize);
        const Vector3 q = (pos[k] - lo) * toQuantized;
        const float len = glm::length(nrm[k]);
        const Vector3 unit = len > 0 ? nrm[k] / len : Vector3(0, 1, 0);
        for (int a = 0; a < 3; ++a) {
            // The clamp absorbs rounding at the ends of the range, and adding 0.5 rounds to
            // nearest. With an extent of 2, a point 0.5 above the minimum scales to 16383.75 and
            // is stored as 16384.
            positions[a][i] = static_cast<uint16_t>(std::clamp(q[a], 0.0f, 65535.0f) + 0.5f);
            normals[i * 3 + a] = QuantizeNormal(unit[a]);
        }
    }
}

}  // namespace nf
