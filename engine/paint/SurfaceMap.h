#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class Mesh;

// Where each texel of a width × height texture lies on a mesh: triangles are rasterised into texture
// space (texel centres, v = 0 at the bottom row) and the covered texels keep the mesh-local surface
// position and normal there. Texels up to kBorder texels outside the triangles take their nearest
// covered neighbour's position, so paint reaches across UV seams without gaps.
//
// Texels are grouped in 16 × 16 tiles with local bounds, so a brush only visits tiles it can reach.
// A tile is rasterised the first time a brush reaches it (until then its bounds are a safe
// over-estimate), so the first stroke on a large texture costs only what it touches. Positions are
// stored relative to their tile's bounds in 16 bits per axis (error below 1/65535 of a tile's extent),
// normals in 8 bits per axis: 10 bytes per covered texel. Texture coordinates are expected in 0..1;
// where UV islands overlap, a texel keeps the first triangle that covers it. Main thread only.
class SurfaceMap {
public:
    static constexpr int kTileSize = 16;
    static constexpr int kBorder = 2;

    struct Tile {
        int x0 = 0, y0 = 0;  // first texel
        Vector3 min{0, 0, 0};  // local bounds
        Vector3 max{0, 0, 0};
        Vector3 step{0, 0, 0};  // (max − min) / 65535, once built
        bool built = false;
        // Covered texels, once built; stored as separate arrays so brushes can test many at once.
        std::vector<uint8_t> offset;        // x + y × kTileSize within the tile
        std::vector<uint16_t> position[3];  // within the tile's bounds
        std::vector<int8_t> normal;         // unit normal × 127, three per texel
        uint32_t triangleFirst = 0;  // the triangles reaching it, in the map's list (until all are built)
        uint32_t triangleCount = 0;

        std::size_t count() const { return offset.size(); }
        Vector3 LocalPosition(std::size_t i) const {
            return min + step * Vector3(position[0][i], position[1][i], position[2][i]);
        }
        Vector3 LocalNormal(std::size_t i) const {
            return Vector3(normal[i * 3], normal[i * 3 + 1], normal[i * 3 + 2]) / 127.0f;
        }
        int TexelX(std::size_t i) const { return x0 + offset[i] % kTileSize; }
        int TexelY(std::size_t i) const { return y0 + offset[i] / kTileSize; }
    };

    // The map of `mesh` at this texture size, shared while anyone holds it (and the most recently used
    // ones a while longer).
    static std::shared_ptr<const SurfaceMap> For(const Mesh& mesh, int width, int height);
    SurfaceMap(const Mesh& mesh, int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Tiles that triangles reach, built or not.
    const std::vector<Tile>& tiles() const { return m_Tiles; }
    // Tile `index`, rasterised first if it was not yet.
    const Tile& Built(std::size_t index) const;
    void BuildAll() const;
    // Covered texels of every tile (builds them all).
    std::size_t coveredTexelCount() const;
    std::size_t memoryBytes() const;

private:
    struct UvTriangle {
        Vector2 a, b, c;  // texel space
        Vector3 pa, pb, pc;
        Vector3 na, nb, nc;
        float inverseArea;  // 1 / (2 × signed area)
        Vector3 At(float x, float y) const;  // the surface point at texel-space (x, y), extended past the edges
    };
    void Rasterise(Tile& tile) const;
    void ReleaseTriangles() const;

    int m_Width;
    int m_Height;
    mutable std::vector<Tile> m_Tiles;
    mutable std::vector<UvTriangle> m_Triangles;  // released once every tile is built
    mutable std::vector<uint32_t> m_TileTriangles;  // triangle indices, tile by tile
    mutable std::size_t m_Unbuilt = 0;
};

}  // namespace nf
