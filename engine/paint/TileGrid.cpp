/*
 * Builds a uniform grid over axis-aligned boxes in one go: it measures the boxes, picks a cell
 * count per axis, then lists each box under the cells it overlaps. The lists are packed end to end
 * in m_CellBoxes, and m_CellStart holds where each cell's list begins. CellOf places box corners
 * here and query corners in ForEachNear, so m_Min, m_Dims and m_InverseCell must be final before
 * it is first called.
 */
#include "engine/paint/TileGrid.h"

#include <cmath>

namespace nf {

TileGrid::TileGrid(const std::vector<Vector3>& mins, const std::vector<Vector3>& maxs) {
    const std::size_t count = std::min(mins.size(), maxs.size());
    // Empty boxes (max below min) are reached by nothing and left out.
    std::vector<uint32_t> kept;
    kept.reserve(count);
    Vector3 average(0);
    for (uint32_t i = 0; i < count; ++i) {
        if (glm::any(glm::lessThan(maxs[i], mins[i]))) continue;
        m_Min = kept.empty() ? mins[i] : glm::min(m_Min, mins[i]);
        m_Max = kept.empty() ? maxs[i] : glm::max(m_Max, maxs[i]);
        average += maxs[i] - mins[i];
        kept.push_back(i);
    }
    // Sized by the input count rather than the kept count, so a box's index stays the caller's
    // own. If no box is kept, m_CellStart stays empty, which ForEachNear takes as its signal to
    // return.
    m_FirstCell.assign(count, {0, 0, 0});
    if (kept.empty()) return;
    average /= static_cast<float>(kept.size());
    // Cells about the size of an average box, and no thinner than the widest axis allows (a flat
    // board gets one layer of cells).
    const Vector3 extent = m_Max - m_Min;
    const float widestExtent = std::max(extent.x, std::max(extent.y, extent.z));
    for (int a = 0; a < 3; ++a) {
        const float cell = std::max(average[a], widestExtent / kMaxCellsPerAxis);
        m_Dims[a] = cell > 0 ? std::clamp(static_cast<int>(std::ceil(extent[a] / cell)), 1, kMaxCellsPerAxis) : 1;
    }
    // Halves the longest axis until the cells fit the budget. Ten boxes allow 4 * 10 + 8 = 48
    // cells, so 8 x 8 x 1 becomes 4 x 8 x 1.
    while (static_cast<std::size_t>(m_Dims[0]) * m_Dims[1] * m_Dims[2] > kCellsPerBox * kept.size() + 8) {
        int& widest = m_Dims[0] >= m_Dims[1] && m_Dims[0] >= m_Dims[2] ? m_Dims[0] : m_Dims[1] >= m_Dims[2] ? m_Dims[1] : m_Dims[2];
        widest = std::max(1, widest / 2);
    }
    // A flat axis gets a factor of 0, which puts every coordinate in cell 0 and avoids dividing by
    // zero.
    for (int a = 0; a < 3; ++a) m_InverseCell[a] = extent[a] > 0 ? m_Dims[a] / extent[a] : 0;

    const std::size_t cells = static_cast<std::size_t>(m_Dims[0]) * m_Dims[1] * m_Dims[2];
    // Each box's cell range, found once for both passes below.
    std::vector<std::array<uint16_t, 3>> last(count);
    for (uint32_t box : kept)
        for (int a = 0; a < 3; ++a) {
            m_FirstCell[box][a] = static_cast<uint16_t>(CellOf(mins[box][a], a));
            last[box][a] = static_cast<uint16_t>(CellOf(maxs[box][a], a));
        }
    const std::size_t rowStride = m_Dims[0], layerStride = rowStride * m_Dims[1];
    auto forCells = [&](uint32_t box, auto&& f) {
        const auto& lo = m_FirstCell[box];
        const auto& hi = last[box];
        for (std::size_t z = lo[2]; z <= hi[2]; ++z)
            for (std::size_t y = lo[1]; y <= hi[1]; ++y) {
                const std::size_t row = z * layerStride + y * rowStride;
                for (std::size_t cell = row + lo[0]; cell <= row + hi[0]; ++cell) f(cell);
            }
    };
    m_CellStart.assign(cells + 1, 0);
    // Counts go one slot late so that the running sum below turns them into starts: cells holding
    // 2, 0 and 1 boxes give 0, 2, 0, 1 and then 0, 2, 2, 3.
    for (uint32_t box : kept) forCells(box, [&](std::size_t cell) { ++m_CellStart[cell + 1]; });
    for (std::size_t c = 1; c <= cells; ++c) m_CellStart[c] += m_CellStart[c - 1];
    m_CellBoxes.resize(m_CellStart.back());
    // A copy of the starts serves as write cursors, leaving m_CellStart intact for queries.
    std::vector<uint32_t> fill(m_CellStart.begin(), m_CellStart.end() - 1);
    for (uint32_t box : kept) forCells(box, [&](std::size_t cell) { m_CellBoxes[fill[cell]++] = box; });
}

}  // namespace nf
