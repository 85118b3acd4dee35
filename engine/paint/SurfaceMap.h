#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace nf {

class Mesh;

// Where each texel of a width × height texture lies on a mesh: every triangle is rasterised once into
// texture space (texel centres, v = 0 at the bottom row) and the covered texels keep the mesh-local
// surface position and normal there. Texels up to kBorder texels outside the triangles take their
// nearest covered neighbour's position, so paint reaches across UV seams without gaps.
//
// Texels are grouped in 16 × 16 tiles with local bounds, so a brush only visits tiles it can reach.
// Positions are stored relative to their tile's bounds in 16 bits per axis (error below 1/65535 of a
// tile's extent), normals in 8 bits per axis: 10 bytes per covered texel. Texture coordinates are
// expected in 0..1; where UV islands overlap, a texel keeps the first triangle that covers it.
class SurfaceMap {
public:
    static constexpr int kTileSize = 16;
    static constexpr int kBorder = 2;

    struct Tile {
        int x0, y0;          // first texel
        Vector3 min;         // local bounds
        Vector3 max;
        Vector3 step;        // (max − min) / 65535
        uint32_t first = 0;  // range of covered texels
        uint32_t count = 0;
    };

    // The map of `mesh` at this texture size, shared while anyone holds it (and the most recently used
    // ones a while longer).
    static std::shared_ptr<const SurfaceMap> For(const Mesh& mesh, int width, int height);
    SurfaceMap(const Mesh& mesh, int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    const std::vector<Tile>& tiles() const { return m_Tiles; }
    std::size_t coveredTexelCount() const { return m_Offset.size(); }
    std::size_t memoryBytes() const;

    // Covered texel i (of a tile's range), stored as separate arrays so brushes can test many at once.
    const uint16_t* quantized(int axis) const { return m_Position[axis].data(); }
    Vector3 LocalPosition(const Tile& tile, uint32_t i) const {
        return tile.min + tile.step * Vector3(m_Position[0][i], m_Position[1][i], m_Position[2][i]);
    }
    Vector3 LocalNormal(uint32_t i) const { return Vector3(m_Normal[i * 3], m_Normal[i * 3 + 1], m_Normal[i * 3 + 2]) / 127.0f; }
    int TexelX(const Tile& tile, uint32_t i) const { return tile.x0 + m_Offset[i] % kTileSize; }
    int TexelY(const Tile& tile, uint32_t i) const { return tile.y0 + m_Offset[i] / kTileSize; }

private:
    void Build(const Mesh& mesh);

    int m_Width;
    int m_Height;
    std::vector<Tile> m_Tiles;  // only tiles with covered texels
    std::vector<uint8_t> m_Offset;           // x + y × kTileSize within the tile
    std::vector<uint16_t> m_Position[3];     // within the tile's bounds
    std::vector<int8_t> m_Normal;            // unit normal × 127, three per texel
};

}  // namespace nf
