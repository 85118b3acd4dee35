/*
 * Shared arithmetic for layout groups, working on one axis at a time. LayoutChildren picks the
 * rects to arrange, StartOffset turns padding and alignment into the distance where their block
 * begins, and SetChildAlongAxis writes a distance and a size into a child. Distances run from the
 * left or top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace nf {

void LayoutGroup::Fields(FieldVisitor& v) {
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

RectTransform* LayoutGroup::ownRect() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        // A disabled LayoutElement has no say, so its ignoreLayout flag leaves the child in the
        // layout.
        if (const LayoutElement* e = rt->ui().layoutElement; e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::PaddingTotal(RectAxis axis) const {
    return static_cast<float>(axis == RectAxis::Horizontal ? padding.horizontal() : padding.vertical());
}

float LayoutGroup::PaddingStart(RectAxis axis) const {
    return static_cast<float>(axis == RectAxis::Horizontal ? padding.left : padding.top);
}

float LayoutGroup::AlignmentOnAxis(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? HorizontalFraction(childAlignment) : FractionFromTop(childAlignment);
}

float LayoutGroup::StartOffset(RectAxis axis, float required) const {
    const RectTransform* rt = ownRect();
    float available = (rt ? rt->size()[static_cast<int>(axis)] : 0) - PaddingTotal(axis);
    // With a width of 300, padding of 10 on both sides, 200 required and centred alignment, this
    // gives 10 + (280 - 200) * 0.5 = 50. Content larger than the space makes the bracket negative,
    // so centred content spills over both sides.
    return PaddingStart(axis) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float pos, float size) {
    // With both anchors on one point the parent's size drops out, so sizeDelta below is the
    // child's size itself.
    if (child.anchorMin() != Vector2(0, 1) || child.anchorMax() != Vector2(0, 1)) child.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    int i = static_cast<int>(axis);
    Vector2 delta = child.sizeDelta();
    if (delta[i] != size) {
        delta[i] = size;
        child.SetSizeDelta(delta);
    }
    Vector2 p = child.anchoredPosition();
    // anchoredPosition places the pivot and y points up, so vertical distances are negated: pos
    // 10, size 40 and pivot y 0.5 give -10 - 20 = -30.
    p[i] = axis == RectAxis::Horizontal ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
    if (p != child.anchoredPosition()) child.SetAnchoredPosition(p);
}

}  // namespace nf
