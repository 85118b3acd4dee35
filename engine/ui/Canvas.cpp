/*
 * Works out the scale and placement of a canvas and runs the layout pass over its tree. Scale,
 * size and placement derive from pixelRect(), the screen or the render camera's part of it.
 * UpdateLayout() places the root, collects the tree again if the world's versions have changed,
 * then walks it parent before child, with m_Nodes and m_Stamps indexed like m_Tree. Enabled
 * canvases list themselves in the world's CanvasRegistry, from which the draw order is made.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace nf {

NF_REGISTER_COMPONENT(Canvas)

void Canvas::Fields(FieldVisitor& v) {
    v.Field("renderMode", renderMode);
    v.Field("sortingOrder", sortingOrder);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
}

void Canvas::OnEnable() { CanvasRegistry::Of(world()).canvases.Add(this); }

void Canvas::OnDisable() { CanvasRegistry::Of(world()).canvases.Remove(this); }

void Canvas::SetScaleFactor(float scale) {
    // Zero, negative and NaN values are ignored, since size() and ScreenToCanvas() divide by the
    // factor.
    if (scale > 0) m_ScaleFactor = scale;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    // Goes on to the top instead of stopping at the first match, so the outermost canvas wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = worldCamera.Get();
    // An inactive or disabled camera counts as none, which moves the canvas to the overlay
    // placement and sort group.
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Rect Canvas::pixelRect() const {
    const Screen& screen = Screen::Of(world());
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    // The camera's rect origin is a fraction of the screen: x = 0.5 on a screen 1080 wide starts
    // at pixel 540.
    if (const Camera* cam = renderCamera())
        return Rect(cam->rect.x * width, cam->rect.y * height, cam->pixelWidth(), cam->pixelHeight());
    return Rect(0, 0, width, height);
}

const CanvasScaler* Canvas::Scaler() const {
    if (m_ScalerVersion != world().componentsVersion()) {
        m_Scaler = GetComponent<CanvasScaler>();
        m_ScalerVersion = world().componentsVersion();
    }
    return m_Scaler;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = Scaler();
    if (!scaler || !scaler->enabled()) return m_ScaleFactor;
    // The key holds every input that ComputeScaleFactor() reads. A new scaler field that affects
    // the result must be added here and to ScaleMemo's comparison, or a stale factor would be
    // returned. The trailing 1 only fills result, which is not compared.
    ScaleMemo key{pixelRect().size(),         scaler->uiScaleMode,     scaler->scaleFactor, scaler->referenceResolution,
                  scaler->screenMatchMode,    scaler->matchWidthOrHeight, 1};
    if (!(key == m_ScaleMemo)) {
        key.result = scaler->ComputeScaleFactor(key.pixels);
        m_ScaleMemo = key;
    }
    return m_ScaleMemo.result;
}

Vector2 Canvas::size() const { return pixelRect().size() / scaleFactor(); }

// On a 1080×1920 screen at factor 2, canvas point (100, 0) lands on pixel (540 + 200, 960) = (740,
// 960).
Vector2 Canvas::CanvasToScreen(const Vector2& p) const { return pixelRect().center() + p * scaleFactor(); }
Vector2 Canvas::ScreenToCanvas(const Vector2& p) const { return (p - pixelRect().center()) / scaleFactor(); }

Affine2D Canvas::screenFromCanvas() const {
    Vector2 c = pixelRect().center();
    float s = scaleFactor();
    // The same mapping as CanvasToScreen() in matrix form, with the translation in the last three
    // values.
    return Affine2D(s, 0, 0, 0, s, 0, c.x, c.y, 1);
}

void Canvas::Place() {
    if (!isRootCanvas()) return;
    Rect pixels = pixelRect();
    if (RectTransform* rt = GetComponent<RectTransform>()) {
        // The pivot has to be the middle, because the screen conversions take the canvas origin as
        // the centre of pixelRect().
        if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
        if (rt->sizeDelta() != size()) rt->SetSizeDelta(size());
    }
    PlaceTransform(pixels);
}

void Canvas::PlaceTransform(const Rect& pixels) {
    Vector3 position(pixels.center(), 0);
    Quaternion rotation(1, 0, 0, 0);
    float worldScale = scaleFactor();
    if (const Camera* cam = renderCamera()) {
        const Transform& ct = cam->transform();
        rotation = ct.rotation();
        position = ct.position() + ct.forward() * planeDistance;
        // Height of the view at the canvas plane. For a perspective camera with a 60 degree field
        // of view at distance 100 it is 2 * 100 * tan(30°) = 115.5.
        float viewHeight = cam->orthographic()
                               ? 2 * cam->orthographicSize
                               : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        // Makes the canvas's pixel height span the view: with 1920 pixels, factor 1 and a view 10
        // high, a canvas unit is 10 / 1920 = 0.0052 world units. The max keeps a zero height from
        // dividing by zero.
        worldScale *= viewHeight / std::max(pixels.height, 1.0f);
    }
    Transform& t = transform();
    Vector3 localPosition = position;
    Quaternion localRotation = rotation;
    Vector3 localScale(worldScale);
    if (const Transform* parent = t.parent()) {
        // The target pose is in world space but the setters take local values, so the parent's
        // pose is taken out first.
        localPosition = parent->InverseTransformPoint(position);
        localRotation = glm::normalize(glm::inverse(parent->rotation()) * rotation);
        Vector3 ps = parent->lossyScale();
        // World scale 2 under a parent scaled by 4 becomes 0.5; a parent axis scaled to zero gives
        // 0 instead of a division by zero.
        localScale = Vector3(ps.x != 0 ? worldScale / ps.x : 0, ps.y != 0 ? worldScale / ps.y : 0,
                             ps.z != 0 ? worldScale / ps.z : 0);
    }
    // Written only on a difference, so a canvas at rest does not disturb what is cached by
    // Transform version, such as m_CanvasFromWorld.
    if (t.localPosition() != localPosition) t.SetLocalPosition(localPosition);
    if (t.localRotation() != localRotation) t.SetLocalRotation(localRotation);
    if (t.localScale() != localScale) t.SetLocalScale(localScale);
}

void Canvas::UpdateLayout(const std::function<void(const UiNode&)>& visit) {
    // A nested canvas has no pass of its own: the whole root tree is laid out, and visit also sees
    // elements outside this canvas.
    if (!isRootCanvas()) {
        rootCanvas()->UpdateLayout(visit);
        return;
    }
    // Comes first because CanvasFromWorld() and the walk read the Transform and size set here.
    Place();
    // The entries hold raw pointers to objects and components, so a change of either version calls
    // for a rebuild.
    if (m_TreeHierarchy != world().hierarchyVersion() || m_TreeComponents != world().componentsVersion()) {
        m_Tree.clear();
        CollectTree(gameObject(), -1);
        m_TreeHierarchy = world().hierarchyVersion();
        m_TreeComponents = world().componentsVersion();
    }
    UiNode top;
    top.canvas = this;
    const Matrix4& canvasFromWorld = CanvasFromWorld();
    m_Nodes.resize(m_Tree.size());
    m_Stamps.resize(m_Tree.size());
    // In hierarchy pre-order: an element's layout groups place its children before they are visited.
    // Elements whose rects, parents and Transforms are as in the last pass are not synced again and keep
    // their canvas matrices; fitters and layout groups run every pass (what they read has no change flags).
    for (std::size_t i = 0; i < m_Tree.size(); ++i) {
        const TreeEntry& entry = m_Tree[i];
        // Pre-order puts the parent at a lower index, so its node is already complete. Both nodes
        // are held by reference, so m_Nodes must not be resized inside this loop.
        const UiNode& parent = entry.parent < 0 ? top : m_Nodes[static_cast<std::size_t>(entry.parent)];
        UiNode& node = m_Nodes[i];
        // Starting from the parent's node passes alpha, switches, clip and matrix down through
        // objects that have no RectTransform.
        node = parent;
        node.object = entry.object;
        node.rect = entry.rect;
        if (entry.group) {
            CanvasGroup::Effect e = entry.group->Combine({parent.alpha, parent.interactable, parent.blocksRaycasts});
            node.alpha = e.alpha;
            node.interactable = e.interactable;
            node.blocksRaycasts = e.blocksRaycasts;
        }
        // An object without a rect hands its parent's stamp on, so rects below it still notice
        // changes above it.
        uint64_t stamp = entry.parent < 0 ? 0 : m_Stamps[static_cast<std::size_t>(entry.parent)];
        if (const UiComponents* ui = entry.ui) {
            // The fitter runs before LayoutSync() so that the rect is synced at its new size. The
            // canvas object is left out because Place() sets its size.
            if (entry.object != &gameObject())
                if (ContentSizeFitter* fitter = ui->fitter; fitter && fitter->enabled()) fitter->SetLayout();
            stamp = node.rect->LayoutSync(stamp);
            node.canvasFromLocal = node.rect->LayoutCanvasFromLocal(*this, canvasFromWorld);
            if (const RectMask2D* mask = ui->mask; mask && mask->enabled()) {
                // Clips are upright rectangles in canvas space, so a rotated mask clips to its
                // bounds. Nested masks intersect, and the mask's own node is clipped too.
                Rect own = BoundsOf(nf::Apply(node.canvasFromLocal, CornersOf(node.rect->rect())));
                node.clip = node.clipped ? node.clip.Intersection(own) : own;
                node.clipped = true;
            }
            // Runs before this element's layout groups, so visit must not rely on the children's
            // rects, which may still move.
            if (visit) visit(node);
            for (LayoutGroup* group : ui->layoutGroups)
                if (group->enabled()) group->SetLayout();
        }
        m_Stamps[i] = stamp;
    }
}

const Matrix4& Canvas::CanvasFromWorld() {
    if (transform().version() != m_CanvasFromWorldVersion) {
        m_CanvasFromWorld = transform().worldToLocalMatrix();
        m_CanvasFromWorldVersion = transform().version();
    }
    return m_CanvasFromWorld;
}

void Canvas::CollectTree(GameObject& go, int parent) {
    // An inactive object cuts off its whole subtree, so activeSelf() is enough for everything
    // below it.
    if (!go.activeSelf()) return;
    TreeEntry entry{&go, go.GetComponent<RectTransform>(), nullptr, nullptr, parent};
    entry.ui = entry.rect ? &entry.rect->ui() : nullptr;
    entry.group = entry.ui ? entry.ui->group : go.GetComponent<CanvasGroup>();
    // The children record this index as their parent. Adding the entry before them gives the
    // pre-order that UpdateLayout() relies on.
    const int self = static_cast<int>(m_Tree.size());
    m_Tree.push_back(entry);
    for (Transform* child : go.transform().children()) CollectTree(child->gameObject(), self);
}

void Canvas::ForceUpdateCanvases(const World& world) {
    for (Canvas* c : RootCanvasesInDrawOrder(world)) c->UpdateLayout();
}

namespace {
// Whether `a` comes before `b` in hierarchy order (pre-order over the roots).
bool BeforeInHierarchy(const Transform* a, const Transform* b) {
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent()) ++d;
        return d;
    };
    int da = depth(a), db = depth(b);
    // An ancestor comes first.
    const Transform *ua = a, *ub = b;
    for (; da > db; --da) ua = ua->parent();
    for (; db > da; --db) ub = ub->parent();
    // Equal here means that one is above the other or both are the same. Only when a is the
    // ancestor did ua stay at a; an object is not before itself, as std::sort requires.
    if (ua == ub) return a != b && ua == a;
    // Climbs until the two are siblings. Under different roots both parents end up null, and the
    // roots' sibling indices decide.
    while (ua->parent() != ub->parent()) {
        ua = ua->parent();
        ub = ub->parent();
    }
    return ua->GetSiblingIndex() < ub->GetSiblingIndex();
}
}  // namespace

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> out;
    RootCanvasesInDrawOrder(world, out);
    return out;
}

void Canvas::RootCanvasesInDrawOrder(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    if (const auto* registry = world.GetSystem<CanvasRegistry>())
        for (Canvas* c : registry->canvases)
            if (c->isRootCanvas()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const Camera* ca = a->renderCamera();
        const Camera* cb = b->renderCamera();
        if ((ca == nullptr) != (cb == nullptr)) return ca != nullptr;  // camera canvases first
        // Canvases of different cameras with equal depth fall through to sortingOrder, just like
        // those of one camera.
        if (ca && cb && ca->depth != cb->depth) return ca->depth < cb->depth;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort is not stable, so ties need this last key to come out in a fixed order.
        return BeforeInHierarchy(&a->transform(), &b->transform());
    });
}

}  // namespace nf
