#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace nf {

// Base of the layout groups: arranges the active children (not marked ignoreLayout by a LayoutElement)
// inside this rect minus the padding. Children are anchored to the group's top-left corner and
// positioned from it. The canvas layout pass calls SetLayout after this rect is final and before the
// children are laid out themselves.
class LayoutGroup : public Component {
public:
    void Fields(FieldVisitor& v) override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size that holds every child, padding included.
    virtual float PreferredSize(RectAxis axis) const = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* ownRect() const;
    float PaddingTotal(RectAxis axis) const;
    float PaddingStart(RectAxis axis) const;  // left or top
    float AlignmentOnAxis(RectAxis axis) const;  // 0 at the start (left/top) .. 1 at the end
    // Where a block of `required` size starts (from the left/top edge) to sit as childAlignment says.
    float StartOffset(RectAxis axis, float required) const;
    // Puts a child at `pos` from the group's left/top edge with `size` along the axis.
    static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float pos, float size);
};

}  // namespace nf
