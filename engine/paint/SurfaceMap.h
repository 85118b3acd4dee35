#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/paint/TileGrid.h"

namespace nf {

class Mesh;

// Where each texel of a width × height texture lies on a mesh: triangles are rasterised into texture
// space (texel centres, v = 0 at the bottom row) and the covered texels keep the mesh-local surface
// position and normal there. Texels up to kBorder texels outside the triangles take their nearest
// covered neighbour's position, so paint reaches across UV seams without gaps.
//
// Texels are grouped in 16 × 16 tiles with local bounds, so a brush only visits tiles it can reach;
// a grid over those bounds finds the tiles near a brush.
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
        int x0 = 0, y0 = 0;     // first texel
        Vector3 min{0, 0, 0};   // local bounds
        Vector3 max{0, 0, 0};
        Vector3 step{0, 0, 0};  // (max − min) / 65535, once built
        bool built = false;
        uint32_t first = 0;  // covered texels [first, first + count) of the map's arrays, once built
        uint32_t count = 0;
        uint32_t triangleFirst = 0;  // the triangles reaching it, in the map's list (until all are built)
        uint32_t triangleCount = 0;
    };

    // The map of `mesh` at this texture size, shared while anyone holds it (and the most recently used
    // ones a while longer) by every mesh of the same geometry: copies of a mesh share one map.
    static std::shared_ptr<const SurfaceMap> For(const Mesh& mesh, int width, int height);
    SurfaceMap(const Mesh& mesh, int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Tiles that triangles reach, built or not.
    const std::vector<Tile>& tiles() const { return m_Tiles; }
    // The tiles by their bounds before they are built (which hold their built bounds too).
    const TileGrid& grid() const { return m_Grid; }
    // Tile `index`, rasterised first if it was not yet.
    const Tile& Built(std::size_t index) const;
    // Rasterises up to `maxTiles` of the tiles not built yet, in order; returns how many it built.
    std::size_t BuildAhead(std::size_t maxTiles) const;
    void BuildAll() const { BuildAhead(m_Tiles.size()); }
    // Covered texels of every tile (builds them all).
    std::size_t coveredTexelCount() const;
    std::size_t memoryBytes() const;

    // Covered texel i (within a built tile's range), stored as separate arrays so brushes can test
    // many at once.
    const uint16_t* quantized(int axis) const { return m_Position[axis].data(); }
    Vector3 LocalPosition(const Tile& tile, uint32_t i) const {
        return tile.min + tile.step * Vector3(m_Position[0][i], m_Position[1][i], m_Position[2][i]);
    }
    Vector3 LocalNormal(uint32_t i) const { return Vector3(m_Normal[i * 3], m_Normal[i * 3 + 1], m_Normal[i * 3 + 2]) / 127.0f; }
    int TexelX(const Tile& tile, uint32_t i) const { return tile.x0 + m_Offset[i] % kTileSize; }
    int TexelY(const Tile& tile, uint32_t i) const { return tile.y0 + m_Offset[i] / kTileSize; }
    const uint8_t* offsets() const { return m_Offset.data(); }  // of TexelX and TexelY, per texel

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
    TileGrid m_Grid;
    mutable std::vector<UvTriangle> m_Triangles;  // released once every tile is built
    mutable std::vector<uint32_t> m_TileTriangles;  // triangle indices, tile by tile
    mutable std::size_t m_Unbuilt = 0;
    mutable std::size_t m_NextUnbuilt = 0;  // the tiles before it are all built
    mutable std::vector<uint8_t> m_Offset;        // x + y × kTileSize within the tile
    mutable std::vector<uint16_t> m_Position[3];  // within the tile's bounds
    mutable std::vector<int8_t> m_Normal;         // unit normal × 127, three per texel
};

}  // namespace nf
