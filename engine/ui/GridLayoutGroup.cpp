/*
 * Places children in equal cells, row by row, and reports how much room the block of cells wants.
 * Placement and preferred height take their columns from ColumnCount, so they agree on the number
 * of rows. A flexible column count depends on the rect's current width, so the width must be
 * settled before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(GridLayoutGroup)

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    // Both fixed modes divide by or return this, so zero and negative counts act as 1.
    int count = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case GridConstraint::FixedColumnCount: columns = count; break;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: columns = (childCount + count - 1) / count; break;
        default: {
            const RectTransform* rt = ownRect();
            float width = (rt ? rt->size().x : 0) - PaddingTotal(RectAxis::Horizontal);
            float step = cellSize.x + spacing.x;
            // The last column has no spacing after it, so one spacing is added to the width: 320
            // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding
            // error from losing a column that fits exactly.
            columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : childCount;
        }
    }
    // At least one column even when the rect is narrower than a cell, since callers divide by the
    // result.
    return std::clamp(columns, 1, std::max(1, childCount));
}

void GridLayoutGroup::SetLayout() {
    if (!ownRect()) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    int columns = ColumnCount(n);
    int rows = (n + columns - 1) / columns;
    float requiredX = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    float requiredY = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    float startX = StartOffset(RectAxis::Horizontal, requiredX);
    float startY = StartOffset(RectAxis::Vertical, requiredY);
    for (int i = 0; i < n; ++i) {
        float col = static_cast<float>(i % columns);
        float row = static_cast<float>(i / columns);
        SetChildAlongAxis(*children[i], RectAxis::Horizontal, startX + col * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(*children[i], RectAxis::Vertical, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

float GridLayoutGroup::PreferredSize(RectAxis axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    if (n == 0) return PaddingTotal(axis);
    int columns = 1;
    // A flexible width can't be derived from the current width, so it aims at a square block: 5
    // children ask for ceil(2.24) = 3 columns.
    if (axis == RectAxis::Horizontal)
        columns = constraint == GridConstraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                         : ColumnCount(n);
    else
        columns = ColumnCount(n);
    int cells = axis == RectAxis::Horizontal ? columns : (n + columns - 1) / columns;
    int i = static_cast<int>(axis);
    return PaddingTotal(axis) + static_cast<float>(cells) * cellSize[i] + static_cast<float>(cells - 1) * spacing[i];
}

}  // namespace nf
