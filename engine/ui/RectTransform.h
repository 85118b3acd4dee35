#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiMath.h"

namespace nf {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI element, a component beside the object's Transform.
//
// The rect is anchored to the parent's rect: anchorMin/anchorMax are fractions of the parent's rect,
// pivot is a fraction of this rect, sizeDelta is the size beyond the anchors' span and anchoredPosition
// is the pivot's offset from the anchor reference point (the anchors interpolated by the pivot). Units
// are canvas units (reference pixels; the canvas scales them to screen pixels).
//
// The Transform stays the one source of rotation, scale and world position: the RectTransform writes
// the Transform's local x/y (the pivot in the parent's rect space, whose origin is the parent's pivot)
// and adopts a local position written directly on the Transform (a position tween, SetParent keeping
// the world position) as a new anchoredPosition, measured from the parent's rect as it is when next
// synced (at the latest in the next canvas layout pass). Local z is left alone.
class RectTransform final : public Component {
    NF_COMPONENT(RectTransform)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    // Changes sizeDelta so that the rect has `size` along the axis with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // In this element's local space, the pivot at the origin.
    Rect rect() const;
    Vector2 size() const;
    // The parent's RectTransform; null at the root of a canvas and outside any RectTransform parent.
    RectTransform* parentRect() const;
    // The root canvas this element belongs to (also for the canvas's own RectTransform).
    Canvas* canvas() const;

    // Writes the Transform's local position from anchoredPosition, adopting a direct Transform move first.
    void SyncTransform();
    // The canvas layout pass's step for this element, given its parent's layout stamp: syncs the
    // Transform when this rect, its parent's rect, its parent, the world's components or the Transform changed
    // since the last pass. Returns this rect's stamp, which is new whenever its size or pivot may have
    // changed (so its children sync again).
    uint64_t LayoutSync(uint64_t parentStamp);
    // This element's local space → the space of `canvas` (its root canvas), kept until the Transform moves.
    const Affine2D& LayoutCanvasFromLocal(const Canvas& canvas, const Matrix4& canvasFromWorld);

    // The UI components on this object. Found again after a component is attached to or removed from
    // this world or this object gets another parent. (Whether a canvas is a root canvas is found the same way: a
    // canvas's ancestor given a new parent is not noticed, so nest canvases by moving the canvas.)
    const UiComponents& ui() const;

    std::array<Vector3, 4> GetWorldCorners() const;  // bottom-left, top-left, top-right, bottom-right
    // The map from this element's local space to its canvas's space (ancestors synced first).
    Affine2D canvasFromLocal() const;
    // Corners and bounding box in screen pixels, origin at the bottom-left.
    Corners GetScreenCorners() const;
    Rect screenRect() const;
    // The screen point (pixels) in this element's local space; false when the element is not on a
    // canvas or is degenerate (a zero scale).
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

private:
    bool IsCanvasRoot() const { return Refresh().canvasRoot; }
    // Where anchoredPosition is measured from, in the parent's local space.
    Vector2 AnchorReference() const;
    void SyncAncestors() const;
    // Syncs the ancestors' rects from the topmost down, then this one's.
    void SyncFromRoot() const;
    void ApplyToTransform();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{0, 0};
    Vector2 m_SizeDelta{100, 100};
    // The local x/y last written to the Transform; a different value there means it was moved directly.
    Vector2 m_AppliedLocal{0, 0};
    bool m_Applied = false;

    // What the last layout pass saw.
    struct LayoutMemo {
        bool dirty = true;        // a field changed since
        bool rectChanged = true;  // size, pivot or anchors changed since
        uint64_t stamp = 0;
        uint64_t parentStamp = 0;
        uint64_t componentsVersion = 0;
        uint64_t transformVersion = 0;
        const Transform* parent = nullptr;
        const Canvas* canvas = nullptr;
        uint64_t matrixVersion = 0;  // the transform version canvasFromLocal was computed at
        Affine2D canvasFromLocal{1.0f};
    };
    void MarkLayoutDirty(bool rectChanged);
    LayoutMemo m_Layout;

    struct Cache {
        uint64_t componentsVersion = 0;  // the world's, when built
        const Transform* parent = nullptr;
        UiComponents ui;
        RectTransform* parentRect = nullptr;  // the parent object's, whether or not this is a canvas root
        Canvas* rootCanvas = nullptr;         // the topmost canvas on this object or above it
        bool canvasRoot = false;
    };
    // The cache, built again once a component was attached to or removed from the world, or the parent changed.
    const Cache& Refresh() const {
        return m_Cache.componentsVersion == gameObject().world().componentsVersion() &&
                       m_Cache.parent == transform().parent()
                   ? m_Cache
                   : Rebuild();
    }
    const Cache& Rebuild() const;
    mutable Cache m_Cache;
};

}  // namespace nf
