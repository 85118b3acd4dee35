/*
 * Keeps enabled cameras in the world's RenderScene and converts points between world, viewport and
 * screen space. Viewport space is the hub: the screen conversions and screen rays go through it,
 * then add or remove the pixel rect. The z carried along is the view-space distance ahead, not
 * clip depth, which is what lets ViewportToWorldPoint undo WorldToViewportPoint. Pixel sizes are
 * read from the target texture or the Screen at each call, so a resize changes later results.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace nf {

NF_REGISTER_COMPONENT(Camera)

void Camera::Fields(FieldVisitor& v) {
    v.Field("projection", projection);
    v.Field("fieldOfView", fieldOfView);
    v.Field("orthographicSize", orthographicSize);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("clearFlags", clearFlags);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
    v.Field("rect", rect);
}

void Camera::OnEnable() { RenderScene::Of(world()).cameras.Add(this); }

void Camera::OnDisable() {
    if (auto* scene = world().GetSystem<RenderScene>()) scene->cameras.Remove(this);
}

namespace {
// Scale is left out, so a scaled camera object does not stretch the view or its depths.
Matrix4 CameraToWorld(const Transform& t) {
    return glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}
}  // namespace

float Camera::pixelWidth() const {
    float full = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::Of(world()).width());
    // The floor of one pixel keeps aspect() and the screen conversions from dividing by zero when
    // the target or rect is empty.
    return std::max(1.0f, full * rect.z);
}

float Camera::pixelHeight() const {
    float full = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::Of(world()).height());
    return std::max(1.0f, full * rect.w);
}

float Camera::aspect() const { return pixelWidth() / pixelHeight(); }

Matrix4 Camera::viewMatrix() const { return glm::inverse(CameraToWorld(transform())); }

Matrix4 Camera::projectionMatrix() const {
    if (orthographic()) {
        // The size is a half height: 5 with an aspect of 2 shows 20 by 10 world units.
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = viewMatrix() * Vector4(world, 1);
    Vector4 clip = projectionMatrix() * view;
    // In perspective, w is the distance ahead, so a point level with the camera would divide by
    // zero. A point behind has a negative w, which mirrors x and y; callers can tell it by its
    // negative z.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, depthAhead = viewport.z;
    Vector3 local;
    if (orthographic()) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, depthAhead};
    } else {
        // Half the view height grows with depth: 60 degrees at depth 10 gives about 5.77. At depth
        // 0 every viewport point lands on the camera's own position.
        float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * depthAhead;
        local = {nx * halfHeight * aspect(), ny * halfHeight, depthAhead};
    }
    return Vector3(CameraToWorld(transform()) * Vector4(local, 1));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    // Dividing by the rect recovers the full target size. With a 1000 pixel target and a rect of x
    // 0.5, width 0.5, pixelWidth is 500 and fullW 1000, so screen x 750 gives (750 - 500) / 500 =
    // 0.5.
    float fullW = pixelWidth() / std::max(rect.z, 1e-6f), fullH = pixelHeight() / std::max(rect.w, 1e-6f);
    return {(s.x - rect.x * fullW) / pixelWidth(), (s.y - rect.y * fullH) / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    float fullW = pixelWidth() / std::max(rect.z, 1e-6f), fullH = pixelHeight() / std::max(rect.w, 1e-6f);
    return {rect.x * fullW + v.x * pixelWidth(), rect.y * fullH + v.y * pixelHeight(), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    Vector3 start = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic()) return Ray(start, transform().forward());
    // The same viewport point at two depths lies on one line through the camera, so the difference
    // is the ray's direction. Orthographic rays are parallel and took forward above.
    Vector3 further = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(start, further - start);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

Camera* Camera::main(World& world) {
    // The list is in enabling order, so depth does not decide between several tagged cameras.
    for (Camera* c : RenderScene::Of(world).cameras.items())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras(World& world) {
    // Sorting a copy leaves the scene's list in enabling order, and the stable sort keeps that
    // order among equal depths.
    std::vector<Camera*> out = RenderScene::Of(world).cameras.items();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace nf
