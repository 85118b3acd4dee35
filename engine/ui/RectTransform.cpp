/*
 * Turns anchors, pivot, size delta and anchored position into a rect and the Transform's local
 * x/y, and turns that local position back into an anchored position when something else moved the
 * Transform. Sizes and reference points are worked out recursively through the parent rects, up to
 * the root canvas, which supplies its own size. Setters write through at once; LayoutSync works
 * per pass, its stamps telling children that the parent's rect changed.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace nf {

NF_REGISTER_COMPONENT(RectTransform)

namespace {

template <class T>
void Keep(T*& slot, Component* c) {
    // The first live component of a type wins; later ones of that type are ignored.
    if (!slot)
        if (T* t = ComponentCast<T>::From(c)) slot = t;
}

// Layout stamps of rects, from one sequence (main thread only).
uint64_t g_LayoutStamp = 0;

}  // namespace

const RectTransform::Cache& RectTransform::Rebuild() const {
    const Transform* parent = transform().parent();
    Cache c;
    c.componentsVersion = gameObject().world().componentsVersion();
    c.parent = parent;
    for (const auto& owned : gameObject().components()) {
        Component* comp = owned.get();
        if (!comp->IsAlive()) continue;
        Keep(c.ui.canvas, comp);
        Keep(c.ui.scaler, comp);
        Keep(c.ui.group, comp);
        Keep(c.ui.mask, comp);
        Keep(c.ui.fitter, comp);
        Keep(c.ui.layoutElement, comp);
        Keep(c.ui.graphic, comp);
        if (auto* g = ComponentCast<LayoutGroup>::From(comp)) c.ui.layoutGroups.push_back(g);
    }
    c.parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    c.rootCanvas = c.ui.canvas;
    // Climbs to the top without stopping at the first hit, so the topmost canvas ends up as the
    // root and a nested canvas gets canvasRoot false.
    for (const Transform* t = parent; t; t = t->parent())
        if (Canvas* above = t->gameObject().GetComponent<Canvas>()) c.rootCanvas = above;
    c.canvasRoot = c.ui.canvas && c.rootCanvas == c.ui.canvas;
    m_Cache = std::move(c);
    return m_Cache;
}

const UiComponents& RectTransform::ui() const { return Refresh().ui; }

void RectTransform::Fields(FieldVisitor& v) {
    // Adopts a direct Transform move first, so a visitor that reads the fields gets the current
    // position, not the last stored one.
    m_AnchoredPosition = anchoredPosition();
    v.Field("anchorMin", m_AnchorMin);
    v.Field("anchorMax", m_AnchorMax);
    v.Field("pivot", m_Pivot);
    v.Field("anchoredPosition", m_AnchoredPosition);
    v.Field("sizeDelta", m_SizeDelta);
    MarkLayoutDirty(true);
}

void RectTransform::MarkLayoutDirty(bool rectChanged) {
    m_Layout.dirty = true;
    m_Layout.rectChanged = m_Layout.rectChanged || rectChanged;
}

uint64_t RectTransform::LayoutSync(uint64_t parentStamp) {
    const Transform* parent = transform().parent();
    const uint64_t components = gameObject().world().componentsVersion();
    const bool parentChanged = parentStamp != m_Layout.parentStamp || parent != m_Layout.parent ||
                               m_Layout.componentsVersion != components;
    if (parentChanged || m_Layout.dirty || transform().version() != m_Layout.transformVersion) SyncTransform();
    // A changed anchoredPosition alone keeps the stamp: children are placed relative to this
    // rect's pivot, so moving it leaves their local positions valid.
    if (parentChanged || m_Layout.rectChanged) m_Layout.stamp = ++g_LayoutStamp;
    m_Layout.parentStamp = parentStamp;
    m_Layout.parent = parent;
    m_Layout.componentsVersion = components;
    // Read again after the sync, whose own write may have changed the version; keeping the earlier
    // value would make the next pass sync again for nothing.
    m_Layout.transformVersion = transform().version();
    m_Layout.dirty = m_Layout.rectChanged = false;
    return m_Layout.stamp;
}

const Affine2D& RectTransform::LayoutCanvasFromLocal(const Canvas& canvas, const Matrix4& canvasFromWorld) {
    // A move of the canvas or of any ancestor gives this transform a new version too.
    const uint64_t version = transform().version();
    if (version != m_Layout.matrixVersion || &canvas != m_Layout.canvas) {
        m_Layout.canvasFromLocal = ToAffine2D(canvasFromWorld * transform().localToWorldMatrix());
        m_Layout.matrixVersion = version;
        m_Layout.canvas = &canvas;
    }
    return m_Layout.canvasFromLocal;
}

void RectTransform::OnLoaded() {
    // The loaded anchoredPosition is the truth, whatever the template's transform position says.
    m_Applied = false;
    MarkLayoutDirty(true);
    ApplyToTransform();
}

RectTransform* RectTransform::parentRect() const {
    const Cache& c = Refresh();
    return c.canvasRoot ? nullptr : c.parentRect;
}

Canvas* RectTransform::canvas() const {
    // Asked of the parent each time, so a subtree moved to another canvas finds its new one.
    const Cache& c = Refresh();
    if (c.canvasRoot) return c.ui.canvas;
    if (c.parentRect) return c.parentRect->canvas();
    return c.rootCanvas;
}

// A root canvas ignores anchors and sizeDelta. Elsewhere, anchors 0 and 1 under a parent 200 wide
// with a sizeDelta of -20 give 200 - 20 = 180; without a parent rect, sizeDelta alone is the size.
Vector2 RectTransform::size() const {
    if (const Cache& c = Refresh(); c.canvasRoot) return c.ui.canvas->size();
    const RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->size() : Vector2(0);
    return (m_AnchorMax - m_AnchorMin) * parentSize + m_SizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return Rect(-m_Pivot.x * s.x, -m_Pivot.y * s.y, s.x, s.y);
}

// On x, a parent 200 wide with pivot 0.5 spans -100 to 100; anchors 0 and 1 with this pivot at
// 0.25 interpolate to 0.25, giving -100 + 0.25 * 200 = -50.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2(0);
    Rect pr = parent->rect();
    Vector2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return pr.min() + anchor * pr.size();
}

Vector2 RectTransform::anchoredPosition() const {
    if (m_Applied && !IsCanvasRoot()) {
        Vector2 local(transform().localPosition());
        // Any difference from the last written value counts as a direct move. The comparison is
        // exact, so m_AppliedLocal must be updated with every write made here.
        if (local != m_AppliedLocal) return local - AnchorReference();
    }
    return m_AnchoredPosition;
}

void RectTransform::SyncTransform() {
    if (m_Applied) m_AnchoredPosition = anchoredPosition();
    ApplyToTransform();
}

void RectTransform::ApplyToTransform() {
    if (IsCanvasRoot()) return;
    Vector3 local = transform().localPosition();
    Vector2 wanted = AnchorReference() + m_AnchoredPosition;
    if (!m_Applied || Vector2(local) != wanted) transform().SetLocalPosition(Vector3(wanted, local.z));
    m_AppliedLocal = wanted;
    m_Applied = true;
}

void RectTransform::SetAnchorMin(const Vector2& v) { SetAnchors(v, m_AnchorMax); }
void RectTransform::SetAnchorMax(const Vector2& v) { SetAnchors(m_AnchorMin, v); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    // Must run before the new anchors are stored: a direct Transform move is converted with the
    // reference point, which depends on the anchors, so later it would yield a different
    // anchoredPosition. SetPivot keeps this order for the same reason.
    SyncTransform();
    if (min != m_AnchorMin || max != m_AnchorMax) MarkLayoutDirty(true);
    m_AnchorMin = min;
    m_AnchorMax = max;
    ApplyToTransform();
}

void RectTransform::SetPivot(const Vector2& v) {
    SyncTransform();
    if (v != m_Pivot) MarkLayoutDirty(true);
    m_Pivot = v;
    ApplyToTransform();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    SyncTransform();
    if (v != m_SizeDelta) MarkLayoutDirty(true);
    m_SizeDelta = v;
    ApplyToTransform();
}

// Unlike the other setters it does not sync first: the given value replaces any direct move, so
// adopting that move would be pointless.
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    if (v != m_AnchoredPosition) MarkLayoutDirty(false);
    m_AnchoredPosition = v;
    ApplyToTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float newSize) {
    int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    float parentSize = parent ? parent->size()[i] : 0;
    Vector2 delta = m_SizeDelta;
    // Inverse of the sum in size(): with a parent 200 wide, anchors 0 and 0.5 and a newSize of
    // 150, the delta is 150 - 200 * 0.5 = 50.
    delta[i] = newSize - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncAncestors();
    Corners local = CornersOf(rect());
    std::array<Vector3, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = transform().TransformPoint(Vector3(local[i], 0));
    return out;
}

void RectTransform::SyncAncestors() const {
    if (Canvas* c = canvas()) c->Place();
    SyncFromRoot();
}

void RectTransform::SyncFromRoot() const {
    if (const RectTransform* parent = parentRect()) parent->SyncFromRoot();
    // The sync may write m_AnchoredPosition and the Transform, so const queries such as
    // GetWorldCorners can change this object and its ancestors.
    const_cast<RectTransform*>(this)->SyncTransform();
}

Affine2D RectTransform::canvasFromLocal() const {
    SyncAncestors();
    const Canvas* c = canvas();
    if (!c) return ToAffine2D(transform().localToWorldMatrix());
    return ToAffine2D(c->transform().worldToLocalMatrix() * transform().localToWorldMatrix());
}

Corners RectTransform::GetScreenCorners() const {
    const Canvas* c = canvas();
    Affine2D m = canvasFromLocal();
    if (c) m = c->screenFromCanvas() * m;
    return Apply(m, CornersOf(rect()));
}

Rect RectTransform::screenRect() const { return BoundsOf(GetScreenCorners()); }

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    const Canvas* c = canvas();
    if (!c) return false;
    Affine2D m = c->screenFromCanvas() * canvasFromLocal();
    // A zero scale on an axis collapses the map and leaves no inverse; `local` then stays
    // unwritten.
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;
    local = nf::Apply(glm::inverse(m), screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local;
    // The order matters: `local` holds a value only once the conversion has succeeded.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace nf
