#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UiEvent.h"

namespace nf {

class RectTransform;
class ScrollRect;

// Horizontal pages on the ScrollRect of the same object: each active child of the scroll content is a
// page the size of the viewport, laid side by side (the content is a direct child of the viewport).
// On release the view glides (transitionSpeed per second, real time) to the nearest page, or to the
// next one in the drag's direction when the drag covered more than swipeThreshold of a page but the
// nearest page is still the current one. onPageChanged reports a new current page as soon as it is
// chosen (release, NextScreen, PreviousScreen, GoToScreen), not while the finger drags.
class PageScrollSnap final : public Behaviour, public DragHandler {
    NF_COMPONENT(PageScrollSnap)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    int startingPage = 0;
    float transitionSpeed = 7.5f;
    float swipeThreshold = 0.2f;
    UiEvent<int> onPageChanged;

    int currentPage() const { return m_CurrentPage; }
    int pageCount() const;
    bool isSnapping() const { return m_Snapping; }
    void GoToScreen(int page);
    void NextScreen() { GoToScreen(m_CurrentPage + 1); }
    void PreviousScreen() { GoToScreen(m_CurrentPage - 1); }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    ScrollRect* scroll() const;
    RectTransform* contentRect() const;
    float PageWidth() const;
    float PagePosition(int page) const { return -PageWidth() * static_cast<float>(page); }
    int NearestPage() const;
    // Lays the pages out again when their number or the viewport's size changed.
    void DistributePages();
    void JumpTo(float x);

    int m_CurrentPage = 0;
    bool m_Snapping = false;
    float m_TargetX = 0;
    float m_DragStartX = 0;
    int m_LaidOutPages = -1;
    Vector2 m_LaidOutSize{-1, -1};
};

}  // namespace nf
