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
#include "engine/ui/UiStructure.h"

namespace nf {

NF_REGISTER_COMPONENT(Canvas)

Canvas::Canvas() { UiStructure::Changed(); }
Canvas::~Canvas() { UiStructure::Changed(); }

void Canvas::Fields(FieldVisitor& v) {
    v.Field("renderMode", renderMode);
    v.Field("sortingOrder", sortingOrder);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
}

void Canvas::OnEnable() { CanvasRegistry::Of(world()).canvases.Add(this); }

void Canvas::OnDisable() { CanvasRegistry::Of(world()).canvases.Remove(this); }

void Canvas::SetScaleFactor(float scale) {
    if (scale > 0) m_ScaleFactor = scale;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = worldCamera.Get();
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Rect Canvas::pixelRect() const {
    if (const Camera* cam = renderCamera())
        return Rect(cam->rect.x * static_cast<float>(Screen::width()), cam->rect.y * static_cast<float>(Screen::height()),
                    cam->pixelWidth(), cam->pixelHeight());
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

const CanvasScaler* Canvas::Scaler() const {
    if (m_ScalerVersion != UiStructure::version()) {
        m_Scaler = GetComponent<CanvasScaler>();
        m_ScalerVersion = UiStructure::version();
    }
    return m_Scaler;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = Scaler();
    if (!scaler || !scaler->enabled()) return m_ScaleFactor;
    ScaleMemo key{pixelRect().size(),         scaler->uiScaleMode,     scaler->scaleFactor, scaler->referenceResolution,
                  scaler->screenMatchMode,    scaler->matchWidthOrHeight, 1};
    if (!(key == m_ScaleMemo)) {
        key.result = scaler->ComputeScaleFactor(key.pixels);
        m_ScaleMemo = key;
    }
    return m_ScaleMemo.result;
}

Vector2 Canvas::size() const { return pixelRect().size() / scaleFactor(); }

Vector2 Canvas::CanvasToScreen(const Vector2& p) const { return pixelRect().center() + p * scaleFactor(); }
Vector2 Canvas::ScreenToCanvas(const Vector2& p) const { return (p - pixelRect().center()) / scaleFactor(); }

Affine2D Canvas::screenFromCanvas() const {
    Vector2 c = pixelRect().center();
    float s = scaleFactor();
    return Affine2D(s, 0, 0, 0, s, 0, c.x, c.y, 1);
}

void Canvas::Place() {
    if (!isRootCanvas()) return;
    Rect pixels = pixelRect();
    if (RectTransform* rt = GetComponent<RectTransform>()) {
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
        float viewHeight = cam->orthographic()
                               ? 2 * cam->orthographicSize
                               : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        worldScale *= viewHeight / std::max(pixels.height, 1.0f);
    }
    Transform& t = transform();
    Vector3 localPosition = position;
    Quaternion localRotation = rotation;
    Vector3 localScale(worldScale);
    if (const Transform* parent = t.parent()) {
        localPosition = parent->InverseTransformPoint(position);
        localRotation = glm::normalize(glm::inverse(parent->rotation()) * rotation);
        Vector3 ps = parent->lossyScale();
        localScale = Vector3(ps.x != 0 ? worldScale / ps.x : 0, ps.y != 0 ? worldScale / ps.y : 0,
                             ps.z != 0 ? worldScale / ps.z : 0);
    }
    if (t.localPosition() != localPosition) t.SetLocalPosition(localPosition);
    if (t.localRotation() != localRotation) t.SetLocalRotation(localRotation);
    if (t.localScale() != localScale) t.SetLocalScale(localScale);
}

void Canvas::UpdateLayout(const std::function<void(const UiNode&)>& visit) {
    if (!isRootCanvas()) {
        rootCanvas()->UpdateLayout(visit);
        return;
    }
    Place();
    UiNode top;
    top.canvas = this;
    Matrix4 canvasFromWorld = transform().worldToLocalMatrix();
    Visit(gameObject(), top, canvasFromWorld, visit);
}

void Canvas::Visit(GameObject& go, const UiNode& parent, const Matrix4& canvasFromWorld,
                   const std::function<void(const UiNode&)>& visit) {
    if (!go.activeSelf()) return;
    UiNode node = parent;
    node.object = &go;
    node.rect = go.GetComponent<RectTransform>();
    const UiComponents* ui = node.rect ? &node.rect->ui() : nullptr;
    if (const CanvasGroup* group = ui ? ui->group : go.GetComponent<CanvasGroup>()) {
        CanvasGroup::Effect e = group->Combine({parent.alpha, parent.interactable, parent.blocksRaycasts});
        node.alpha = e.alpha;
        node.interactable = e.interactable;
        node.blocksRaycasts = e.blocksRaycasts;
    }
    if (node.rect) {
        if (&go != &gameObject()) {
            if (ContentSizeFitter* fitter = ui->fitter; fitter && fitter->enabled())
                fitter->SetLayout();
            node.rect->SyncTransform();
        }
        node.canvasFromLocal = ToAffine2D(canvasFromWorld * go.transform().localToWorldMatrix());
        if (const RectMask2D* mask = ui->mask; mask && mask->enabled()) {
            Rect own = BoundsOf(nf::Apply(node.canvasFromLocal, CornersOf(node.rect->rect())));
            node.clip = node.clipped ? node.clip.Intersection(own) : own;
            node.clipped = true;
        }
        if (visit) visit(node);
        for (LayoutGroup* group : ui->layoutGroups)
            if (group->enabled()) group->SetLayout();
    }
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), node, canvasFromWorld, visit);
}

void Canvas::ForceUpdateCanvases(const World& world) {
    for (Canvas* c : RootCanvasesInDrawOrder(world)) c->UpdateLayout();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const World& world) {
    struct Entry {
        Canvas* canvas;
        const Camera* camera;
        std::vector<int> hierarchy;  // sibling indices from the root down
    };
    std::vector<Entry> entries;
    if (const auto* registry = world.GetSystem<CanvasRegistry>())
        for (Canvas* c : registry->canvases)
            if (c->isRootCanvas()) {
                Entry e{c, c->renderCamera(), {}};
                for (const Transform* t = &c->transform(); t; t = t->parent()) e.hierarchy.push_back(t->GetSiblingIndex());
                std::reverse(e.hierarchy.begin(), e.hierarchy.end());
                entries.push_back(std::move(e));
            }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if ((a.camera == nullptr) != (b.camera == nullptr)) return a.camera != nullptr;  // camera canvases first
        if (a.camera && b.camera && a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.hierarchy < b.hierarchy;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

}  // namespace nf
