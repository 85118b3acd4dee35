#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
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

float Canvas::scaleFactor() const {
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(pixelRect().size());
    return m_ScaleFactor;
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
    if (const CanvasGroup* group = go.GetComponent<CanvasGroup>()) {
        CanvasGroup::Effect e = group->Combine({parent.alpha, parent.interactable, parent.blocksRaycasts});
        node.alpha = e.alpha;
        node.interactable = e.interactable;
        node.blocksRaycasts = e.blocksRaycasts;
    }
    if (node.rect) {
        if (&go != &gameObject()) {
            if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
                fitter->SetLayout();
            node.rect->SyncTransform();
        }
        node.canvasFromLocal = ToAffine2D(canvasFromWorld * go.transform().localToWorldMatrix());
        if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
            Rect own = BoundsOf(nf::Apply(node.canvasFromLocal, CornersOf(node.rect->rect())));
            node.clip = node.clipped ? node.clip.Intersection(own) : own;
            node.clipped = true;
        }
        if (visit) visit(node);
        for (LayoutGroup* group : go.GetComponents<LayoutGroup>())
            if (group->enabled()) group->SetLayout();
    }
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), node, canvasFromWorld, visit);
}

void Canvas::ForceUpdateCanvases(const World& world) {
    for (Canvas* c : RootCanvasesInDrawOrder(world)) c->UpdateLayout();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const Camera* ca = a->renderCamera();
        const Camera* cb = b->renderCamera();
        if ((ca == nullptr) != (cb == nullptr)) return ca != nullptr;  // camera canvases first
        if (ca && cb && ca->depth != cb->depth) return ca->depth < cb->depth;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

}  // namespace nf
