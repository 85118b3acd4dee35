/*
 * Turns a ScrollRect into a row of viewport-sized pages and glides the content to the chosen one.
 * Start and Update call DistributePages, which places the pages when their number or the viewport
 * size differs from the last layout. A drag stops the glide, and its end picks a page and passes
 * it to GoToScreen, which sets the target that Update then approaches frame by frame. Page n
 * corresponds to a content x of -n times the page width, so moving forward makes x smaller.
 */
#include "engine/ui/PageScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace nf {

NF_REGISTER_COMPONENT(PageScrollSnap)

namespace {

// Pages are numbered by their order among the active children, so deactivating one shifts the
// numbers of those after it.
std::vector<RectTransform*> Pages(const RectTransform* content) {
    std::vector<RectTransform*> out;
    if (!content) return out;
    for (Transform* child : content->transform().children())
        if (child->gameObject().activeSelf())
            if (RectTransform* rt = child->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

}  // namespace

void PageScrollSnap::Fields(FieldVisitor& v) {
    v.Field("startingPage", startingPage);
    v.Field("transitionSpeed", transitionSpeed);
    v.Field("swipeThreshold", swipeThreshold);
}

ScrollRect* PageScrollSnap::scroll() const { return GetComponent<ScrollRect>(); }

RectTransform* PageScrollSnap::contentRect() const {
    ScrollRect* s = scroll();
    return s ? s->content.Get() : nullptr;
}

int PageScrollSnap::pageCount() const { return static_cast<int>(Pages(contentRect()).size()); }

float PageScrollSnap::PageWidth() const {
    ScrollRect* s = scroll();
    RectTransform* view = s ? s->viewRect() : nullptr;
    return view ? view->size().x : 0;
}

int PageScrollSnap::NearestPage() const {
    RectTransform* content = contentRect();
    float w = PageWidth();
    int n = pageCount();
    if (!content || w <= 0 || n == 0) return 0;
    // With a page width of 400, a content x of -700 gives 1.75, which rounds to page 2. The clamp
    // covers content pulled past either end.
    return std::clamp(static_cast<int>(std::lround(-content->anchoredPosition().x / w)), 0, n - 1);
}

void PageScrollSnap::DistributePages() {
    ScrollRect* s = scroll();
    RectTransform* content = contentRect();
    RectTransform* view = s ? s->viewRect() : nullptr;
    if (!content || !view) return;
    std::vector<RectTransform*> pages = Pages(content);
    Vector2 size = view->size();
    // Update comes through here each frame, so an unchanged layout must return early; otherwise
    // the jump at the end would cancel every glide and drag.
    if (static_cast<int>(pages.size()) == m_LaidOutPages && size == m_LaidOutSize) return;
    m_LaidOutPages = static_cast<int>(pages.size());
    m_LaidOutSize = size;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        pages[i]->SetPivot(Vector2(0.5f));
        pages[i]->SetSizeDelta(size);
        // The pivot is the page's centre, hence the extra half: at width 400, page 0 sits at x 200
        // and page 1 at 600.
        pages[i]->SetAnchoredPosition(Vector2(size.x * (static_cast<float>(i) + 0.5f), 0));
    }
    content->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    content->SetPivot(Vector2(0, 0.5f));
    content->SetSizeDelta(Vector2(size.x * static_cast<float>(pages.size()), size.y));
    m_CurrentPage = std::clamp(m_CurrentPage, 0, std::max(0, m_LaidOutPages - 1));
    // A running glide aims at a position computed from the old page width, so it is dropped and
    // the content jumps straight to the current page.
    m_Snapping = false;
    JumpTo(PagePosition(m_CurrentPage));
}

void PageScrollSnap::JumpTo(float x) {
    if (RectTransform* content = contentRect()) content->SetAnchoredPosition(Vector2(x, 0));
    if (ScrollRect* s = scroll()) s->StopMovement();
}

void PageScrollSnap::Start() {
    if (ScrollRect* s = scroll()) {
        s->horizontal = true;
        s->vertical = false;
    }
    // Only the lower bound is applied here, as the pages may not be there yet; DistributePages
    // applies the upper one. The starting page is set without invoking onPageChanged.
    m_CurrentPage = std::max(0, startingPage);
    DistributePages();
}

void PageScrollSnap::GoToScreen(int page) {
    int n = pageCount();
    if (n == 0) return;
    page = std::clamp(page, 0, n - 1);
    m_TargetX = PagePosition(page);
    // Snapping starts even when the page is already current, which brings the content back after a
    // short drag.
    m_Snapping = true;
    if (page != m_CurrentPage) {
        m_CurrentPage = page;
        onPageChanged.Invoke(page);
    }
}

void PageScrollSnap::OnBeginDrag(const PointerEventData&) {
    m_Snapping = false;
    if (RectTransform* content = contentRect()) m_DragStartX = content->anchoredPosition().x;
}

void PageScrollSnap::OnEndDrag(const PointerEventData&) {
    RectTransform* content = contentRect();
    float w = PageWidth();
    if (!content || w <= 0) return;
    int page = NearestPage();
    float dragged = content->anchoredPosition().x - m_DragStartX;
    // At width 400 and threshold 0.2, a drag from -400 to -500 still rounds to page 1, but 100
    // exceeds 80, so page 2 is chosen. Stepping past either end is clamped in GoToScreen.
    if (page == m_CurrentPage && std::abs(dragged) > swipeThreshold * w) page += dragged < 0 ? 1 : -1;
    GoToScreen(page);
    if (ScrollRect* s = scroll()) s->StopMovement();
}

void PageScrollSnap::Update() {
    DistributePages();
    RectTransform* content = contentRect();
    if (!m_Snapping || !content) return;
    float x = content->anchoredPosition().x;
    // The share of the remaining distance covered this frame: 7.5 * 0.02 s = 0.15. The cap at 1
    // keeps a long frame from overshooting the target.
    float t = std::min(1.0f, transitionSpeed * world().time().unscaledDeltaTime);
    x = std::lerp(x, m_TargetX, t);
    // Moving by a share of the rest slows down towards the target without landing on it, so the
    // last half unit is closed in one step.
    if (std::abs(x - m_TargetX) < 0.5f) {
        x = m_TargetX;
        m_Snapping = false;
    }
    JumpTo(x);
}

}  // namespace nf
