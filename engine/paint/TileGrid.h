#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

// A uniform grid over boxes (a surface map's tiles, in mesh-local space), so a brush finds the boxes
// near it by looking at the cells it covers instead of testing every box. Each box is listed in every
// cell it overlaps; a query reports it once.
class TileGrid {
public:
    TileGrid() = default;
    // Boxes `mins[i]`..`maxs[i]`; the grid keeps to about kCellsPerBox cells a box.
    TileGrid(const std::vector<Vector3>& mins, const std::vector<Vector3>& maxs);

    // Calls visit(index) once for each box whose cells meet the box lo..hi (a superset of the boxes
    // that overlap it).
    template <class Visit>
    void ForEachNear(const Vector3& lo, const Vector3& hi, Visit&& visit) const {
        if (m_CellStart.empty()) return;
        std::array<int, 3> qlo, qhi;
        for (int a = 0; a < 3; ++a) {
            if (hi[a] < m_Min[a] || lo[a] > m_Max[a]) return;
            qlo[a] = CellOf(lo[a], a);
            qhi[a] = CellOf(hi[a], a);
        }
        for (int z = qlo[2]; z <= qhi[2]; ++z)
            for (int y = qlo[1]; y <= qhi[1]; ++y)
                for (int x = qlo[0]; x <= qhi[0]; ++x) {
                    const std::size_t cell = (static_cast<std::size_t>(z) * m_Dims[1] + y) * m_Dims[0] + x;
                    for (uint32_t k = m_CellStart[cell]; k < m_CellStart[cell + 1]; ++k) {
                        const uint32_t box = m_CellBoxes[k];
                        // Reported from the first cell of the query that holds it.
                        const auto& first = m_FirstCell[box];
                        if (std::max<int>(first[0], qlo[0]) == x && std::max<int>(first[1], qlo[1]) == y &&
                            std::max<int>(first[2], qlo[2]) == z)
                            visit(box);
                    }
                }
    }

private:
    static constexpr int kMaxCellsPerAxis = 64;
    static constexpr int kCellsPerBox = 4;

    int CellOf(float v, int axis) const {
        const float cell = (v - m_Min[axis]) * m_InverseCell[axis];
        return std::clamp(static_cast<int>(cell), 0, m_Dims[axis] - 1);
    }

    Vector3 m_Min{0, 0, 0};
    Vector3 m_Max{0, 0, 0};
    Vector3 m_InverseCell{0, 0, 0};
    std::array<int, 3> m_Dims{1, 1, 1};
    std::vector<uint32_t> m_CellStart;  // boxes of cell c: m_CellBoxes[m_CellStart[c] .. m_CellStart[c + 1])
    std::vector<uint32_t> m_CellBoxes;
    std::vector<std::array<uint16_t, 3>> m_FirstCell;  // per box: its lowest cell
};

}  // namespace nf
