#pragma once
#include "engine/core/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace nf {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
template <>
struct EnumNames<GridConstraint> {
    static constexpr const char* names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
};

// Children in cells of `cellSize`, filled row by row from the top-left, in sibling order. The number of
// columns is as many as fit the width (Flexible), `constraintCount` (FixedColumnCount), or what
// `constraintCount` rows need (FixedRowCount). The block of cells sits in the rect by childAlignment.
class GridLayoutGroup final : public LayoutGroup {
    NF_COMPONENT(GridLayoutGroup)
public:
    void Fields(FieldVisitor& v) override;

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredSize(RectAxis axis) const override;
    // Columns used for `childCount` children at the current width.
    int ColumnCount(int childCount) const;
};

}  // namespace nf
