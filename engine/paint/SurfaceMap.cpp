#include "engine/paint/SurfaceMap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace nf {

namespace {
struct UvTriangle {
    Vector2 a, b, c;  // texel space
    Vector3 pa, pb, pc;
    Vector3 na, nb, nc;
    float inverseArea;  // 1 / (2 × signed area)
};

int8_t QuantizeNormal(float v) {
    float q = std::clamp(v, -1.0f, 1.0f) * 127.0f;
    return static_cast<int8_t>(q + (q >= 0 ? 0.5f : -0.5f));
}

using CacheKey = std::tuple<uint64_t, uint64_t, int, int>;
std::map<CacheKey, std::weak_ptr<const SurfaceMap>>& Cache() {
    static std::map<CacheKey, std::weak_ptr<const SurfaceMap>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const SurfaceMap> SurfaceMap::For(const Mesh& mesh, int width, int height) {
    auto& cache = Cache();
    CacheKey key{mesh.id(), mesh.version(), width, height};
    if (auto it = cache.find(key); it != cache.end())
        if (auto map = it->second.lock()) return map;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    auto map = std::make_shared<const SurfaceMap>(mesh, width, height);
    cache[key] = map;
    return map;
}

SurfaceMap::SurfaceMap(const Mesh& mesh, int width, int height)
    : m_Width(std::max(0, width)), m_Height(std::max(0, height)) {
    Build(mesh);
}

void SurfaceMap::Build(const Mesh& mesh) {
    const auto& verts = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& normals = mesh.normals();
    if (m_Width == 0 || m_Height == 0 || uv.size() != verts.size()) return;
    const bool smooth = normals.size() == verts.size();

    const int tilesX = (m_Width + kTileSize - 1) / kTileSize, tilesY = (m_Height + kTileSize - 1) / kTileSize;
    std::vector<UvTriangle> tris;
    std::vector<std::vector<uint32_t>> bins(static_cast<std::size_t>(tilesX) * tilesY);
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
        int x0 = std::max(0, static_cast<int>(std::floor(lo.x - 0.5f)) - kBorder);
        int y0 = std::max(0, static_cast<int>(std::floor(lo.y - 0.5f)) - kBorder);
        int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(hi.x - 0.5f)) + kBorder);
        int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(hi.y - 0.5f)) + kBorder);
        if (x0 > x1 || y0 > y1) continue;
        uint32_t id = static_cast<uint32_t>(tris.size());
        tris.push_back(tri);
        for (int ty = y0 / kTileSize; ty <= y1 / kTileSize; ++ty)
            for (int tx = x0 / kTileSize; tx <= x1 / kTileSize; ++tx) bins[static_cast<std::size_t>(ty) * tilesX + tx].push_back(id);
    }

    // Each tile is rasterised with an apron of kBorder texels, so border texels can copy neighbours
    // that lie in the next tile.
    constexpr int kSpan = kTileSize + 2 * kBorder;
    std::vector<uint8_t> valid(kSpan * kSpan), grown(kSpan * kSpan);
    std::vector<Vector3> pos(kSpan * kSpan), nrm(kSpan * kSpan);
    for (int ty = 0; ty < tilesY; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            const auto& bin = bins[static_cast<std::size_t>(ty) * tilesX + tx];
            if (bin.empty()) continue;
            const int ox = tx * kTileSize - kBorder, oy = ty * kTileSize - kBorder;
            std::fill(valid.begin(), valid.end(), 0);
            for (uint32_t id : bin) {
                const UvTriangle& tri = tris[id];
                Vector2 lo = glm::min(tri.a, glm::min(tri.b, tri.c)), hi = glm::max(tri.a, glm::max(tri.b, tri.c));
                int x0 = std::max({ox, 0, static_cast<int>(std::floor(lo.x - 0.5f))});
                int y0 = std::max({oy, 0, static_cast<int>(std::floor(lo.y - 0.5f))});
                int x1 = std::min({ox + kSpan - 1, m_Width - 1, static_cast<int>(std::ceil(hi.x - 0.5f))});
                int y1 = std::min({oy + kSpan - 1, m_Height - 1, static_cast<int>(std::ceil(hi.y - 0.5f))});
                // Barycentric weights of b and c at texel centres, stepped along each row.
                const float dw1 = (tri.c.y - tri.a.y) * tri.inverseArea, dw2 = -(tri.b.y - tri.a.y) * tri.inverseArea;
                for (int y = y0; y <= y1; ++y) {
                    const float py = y + 0.5f, px = x0 + 0.5f;
                    float w1 = ((px - tri.a.x) * (tri.c.y - tri.a.y) - (tri.c.x - tri.a.x) * (py - tri.a.y)) * tri.inverseArea;
                    float w2 = ((tri.b.x - tri.a.x) * (py - tri.a.y) - (px - tri.a.x) * (tri.b.y - tri.a.y)) * tri.inverseArea;
                    for (int x = x0; x <= x1; ++x, w1 += dw1, w2 += dw2) {
                        const int k = (y - oy) * kSpan + (x - ox);
                        const float w0 = 1 - w1 - w2;
                        constexpr float kEdge = -1e-5f;
                        if (valid[k] || w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
                        valid[k] = 1;
                        pos[k] = tri.pa * w0 + tri.pb * w1 + tri.pc * w2;
                        Vector3 n = tri.na * w0 + tri.nb * w1 + tri.nc * w2;
                        nrm[k] = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
                    }
                }
            }
            // Grow the covered area by kBorder texels, one ring per pass.
            for (int pass = 0; pass < kBorder; ++pass) {
                grown = valid;
                for (int y = 0; y < kSpan; ++y) {
                    for (int x = 0; x < kSpan; ++x) {
                        int k = y * kSpan + x;
                        if (valid[k] || ox + x >= m_Width || oy + y >= m_Height || ox + x < 0 || oy + y < 0) continue;
                        static const int dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
                        for (const auto& d : dirs) {
                            int nx = x + d[0], ny = y + d[1];
                            if (nx < 0 || ny < 0 || nx >= kSpan || ny >= kSpan) continue;
                            int nk = ny * kSpan + nx;
                            if (!valid[nk]) continue;
                            grown[k] = 1;
                            pos[k] = pos[nk];
                            nrm[k] = nrm[nk];
                            break;
                        }
                    }
                }
                valid.swap(grown);
            }

            Tile tile;
            tile.x0 = tx * kTileSize;
            tile.y0 = ty * kTileSize;
            bool any = false;
            for (int y = kBorder; y < kBorder + kTileSize; ++y)
                for (int x = kBorder; x < kBorder + kTileSize; ++x) {
                    int k = y * kSpan + x;
                    if (!valid[k] || ox + x >= m_Width || oy + y >= m_Height) continue;
                    tile.min = any ? glm::min(tile.min, pos[k]) : pos[k];
                    tile.max = any ? glm::max(tile.max, pos[k]) : pos[k];
                    any = true;
                }
            if (!any) continue;
            tile.step = (tile.max - tile.min) / 65535.0f;
            tile.first = static_cast<uint32_t>(m_Offset.size());
            for (int y = kBorder; y < kBorder + kTileSize; ++y)
                for (int x = kBorder; x < kBorder + kTileSize; ++x) {
                    int k = y * kSpan + x;
                    if (!valid[k] || ox + x >= m_Width || oy + y >= m_Height) continue;
                    m_Offset.push_back(static_cast<uint8_t>((x - kBorder) + (y - kBorder) * kTileSize));
                    for (int a = 0; a < 3; ++a) {
                        float range = tile.max[a] - tile.min[a];
                        float q = range > 0 ? (pos[k][a] - tile.min[a]) / range * 65535.0f : 0.0f;
                        m_Position[a].push_back(static_cast<uint16_t>(std::clamp(q, 0.0f, 65535.0f) + 0.5f));
                        m_Normal.push_back(QuantizeNormal(nrm[k][a]));
                    }
                }
            tile.count = static_cast<uint32_t>(m_Offset.size()) - tile.first;
            m_Tiles.push_back(tile);
        }
    }
    m_Offset.shrink_to_fit();
    m_Normal.shrink_to_fit();
    for (auto& axis : m_Position) axis.shrink_to_fit();
}

}  // namespace nf
