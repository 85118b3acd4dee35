/*
 * Lays children out along one main axis and aligns each of them separately on the other. SetLayout
 * gathers the children once and hands the same list to a pass per axis, and both passes write
 * through SetChildAlongAxis. PreferredSize measures children with the same ChildSize as the main
 * pass, so a group given its preferred size has no space left over on that axis.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace nf {

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
}

bool HorizontalOrVerticalLayoutGroup::Controls(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? childControlWidth : childControlHeight;
}

bool HorizontalOrVerticalLayoutGroup::Expands(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, RectAxis axis) const {
    return Controls(axis) ? LayoutUtility::PreferredSize(child, axis) : child.size()[static_cast<int>(axis)];
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (!ownRect()) return;
    auto children = LayoutChildren();
    // The main pass relies on this: the unsigned size() - 1 would wrap around for an empty list.
    if (children.empty()) return;
    LayoutMainAxis(children);
    LayoutCrossAxis(children);
}

void HorizontalOrVerticalLayoutGroup::LayoutMainAxis(const std::vector<RectTransform*>& children) const {
    RectAxis axis = m_MainAxis;
    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c, axis));
        total += sizes.back();
    }
    // Only spare room is shared out. When the children need more than is available, extra stays 0
    // and they run past the inner size at full size.
    float available = ownRect()->size()[static_cast<int>(axis)] - PaddingTotal(axis);
    float extra = 0;
    float pos = StartOffset(axis, total);
    if (Expands(axis) && available > total) {
        // Two children of 100 with spacing 20 in 320 total 220, so each slot grows by 50; the
        // slots start at 0 and 170 and fill the space, which is why pos goes back to the padding.
        extra = (available - total) / static_cast<float>(children.size());
        pos = PaddingStart(axis);
    }
    float align = AlignmentOnAxis(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        float slot = sizes[i] + extra;
        if (Controls(axis))
            SetChildAlongAxis(*children[i], axis, pos, slot);
        else
            SetChildAlongAxis(*children[i], axis, pos + extra * align, sizes[i]);
        pos += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutCrossAxis(const std::vector<RectTransform*>& children) const {
    RectAxis axis = m_MainAxis == RectAxis::Horizontal ? RectAxis::Vertical : RectAxis::Horizontal;
    float available = ownRect()->size()[static_cast<int>(axis)] - PaddingTotal(axis);
    for (RectTransform* c : children) {
        // A child the group doesn't control keeps its size here even if it is larger than the
        // inner size.
        float size = c->size()[static_cast<int>(axis)];
        if (Controls(axis))
            size = Expands(axis) ? available : std::min(LayoutUtility::PreferredSize(*c, axis), available);
        SetChildAlongAxis(*c, axis, StartOffset(axis, size), size);
    }
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(RectAxis axis) const {
    auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, axis);
        // Sizes add up along the main axis; across it the largest child decides.
        total = axis == m_MainAxis ? total + s : std::max(total, s);
    }
    if (axis == m_MainAxis && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

}  // namespace nf
