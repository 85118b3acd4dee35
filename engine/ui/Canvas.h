#pragma once
#include <functional>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMath.h"
#include "engine/ui/UiNode.h"

namespace nf {

class CanvasGroup;
class World;
struct UiComponents;

enum class RenderMode {
    ScreenSpaceOverlay = 0,  // drawn over everything, covering the screen
    ScreenSpaceCamera = 1,   // drawn by `worldCamera`, covering its pixel rect (an overlay while it has none)
};
template <>
struct EnumNames<RenderMode> {
    static constexpr const char* names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera"};
};

// The root of a UI tree. Its RectTransform is driven: it covers the screen (or its camera's pixel rect)
// in canvas units, pixel size / scaleFactor, with the pivot in the middle. The scale factor comes from a
// CanvasScaler on the same object (1 without one).
//
// Canvas space is the canvas's local space: canvas units, origin at the middle of the area it covers.
// Screen pixels (origin bottom-left) = pixelRect().center() + canvas point * scaleFactor().
// The Transform is placed to match: an overlay canvas puts world x/y in screen pixels; a camera canvas
// stands planeDistance in front of its camera, facing it and scaled to fill its view, so 3D content
// under it (particles) lines up with the UI.
//
// A Canvas below another canvas is part of that canvas (no sorting of its own).
class Canvas final : public Component {
    NF_COMPONENT(Canvas)
public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // higher draws on top among canvases of the same camera (or among overlays)
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    // From the CanvasScaler on this object for the current pixel rect, else the one set here (1).
    float scaleFactor() const;
    void SetScaleFactor(float scale);
    // The size of its rect in canvas units: pixel size / scale factor.
    Vector2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera drawing a camera-space canvas; null when it is drawn as an overlay.
    Camera* renderCamera() const;
    // The screen area it covers, pixels.
    Rect pixelRect() const;

    Vector2 CanvasToScreen(const Vector2& canvasPoint) const;
    Vector2 ScreenToCanvas(const Vector2& screenPoint) const;
    Affine2D screenFromCanvas() const;

    // Places the Transform (and sizes its RectTransform) for the current screen size.
    void Place();
    // Place(), then the layout of the whole tree in hierarchy order: content size fitters, rect
    // positions, layout groups (parents before children). `visit` sees every active element afterwards.
    void UpdateLayout(const std::function<void(const UiNode&)>& visit = {});

    // Layout of every root canvas (before reading rects that layout groups drive).
    static void ForceUpdateCanvases(const World& world);
    // Enabled root canvases of active objects in the order to draw them over the 3D scene: canvases of
    // cameras by camera depth, then sorting order; overlays last, by sorting order. Ties keep hierarchy
    // order, so a later screen draws above an earlier one.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(const World& world);
    // The same into `out`, keeping its storage.
    static void RootCanvasesInDrawOrder(const World& world, std::vector<Canvas*>& out);

private:
    const CanvasScaler* Scaler() const;
    void PlaceTransform(const Rect& pixels);
    // World → canvas space, kept until the Transform moves.
    const Matrix4& CanvasFromWorld();
    // The active objects of the tree in hierarchy pre-order, into m_Tree.
    void CollectTree(GameObject& go, int parent);

    float m_ScaleFactor = 1;
    Matrix4 m_CanvasFromWorld{1.0f};
    uint64_t m_CanvasFromWorldVersion = 0;
    // The tree as last collected, kept until the world's hierarchy or components change, and the
    // layout pass's nodes and layout stamps by entry.
    struct TreeEntry {
        GameObject* object;
        RectTransform* rect;
        const UiComponents* ui;  // the rect's
        const CanvasGroup* group;
        int parent;  // entry index; −1 at the canvas
    };
    std::vector<TreeEntry> m_Tree;
    uint64_t m_TreeHierarchy = 0;
    uint64_t m_TreeComponents = 0;
    std::vector<UiNode> m_Nodes;
    std::vector<uint64_t> m_Stamps;
    mutable const CanvasScaler* m_Scaler = nullptr;
    mutable uint64_t m_ScalerVersion = 0;
    // The last scale computed by the scaler and what it was computed from.
    struct ScaleMemo {
        Vector2 pixels{-1, -1};
        UiScaleMode mode = UiScaleMode::ConstantPixelSize;
        float constant = 0;
        Vector2 reference{0, 0};
        ScreenMatchMode match = ScreenMatchMode::MatchWidthOrHeight;
        float matchWidthOrHeight = 0;
        float result = 1;
        bool operator==(const ScaleMemo& o) const {
            return pixels == o.pixels && mode == o.mode && constant == o.constant && reference == o.reference &&
                   match == o.match && matchWidthOrHeight == o.matchWidthOrHeight;
        }
    };
    mutable ScaleMemo m_ScaleMemo;
};

}  // namespace nf
