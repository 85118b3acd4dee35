#pragma once
#include "engine/ui/LayoutGroup.h"

namespace nf {

// Children in a row or a column, in sibling order, `spacing` apart.
// Along the main axis a child takes its preferred size when the group controls that size, else keeps its
// own; with force-expand, space left over is shared out equally (controlled children grow, the others
// get wider slots and sit in them by the alignment). Across, a controlled child fills the inner size
// (force-expand) or takes its preferred size up to it; the alignment places it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Fields(FieldVisitor& v) override;

    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    float PreferredSize(RectAxis axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(RectAxis mainAxis) : m_MainAxis(mainAxis) {}

private:
    bool Controls(RectAxis axis) const;
    bool Expands(RectAxis axis) const;
    float ChildSize(const RectTransform& child, RectAxis axis) const;
    void LayoutMainAxis(const std::vector<RectTransform*>& children) const;
    void LayoutCrossAxis(const std::vector<RectTransform*>& children) const;

    RectAxis m_MainAxis;
};

}  // namespace nf
