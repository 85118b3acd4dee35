#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace nf {

class RenderTexture;

enum class CameraProjection { Perspective = 0, Orthographic = 1 };
// What the camera clears before drawing.
enum class CameraClearFlags { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

// A view of the world. Conventions: the camera looks along its transform's forward (+z), its right (+x)
// is screen right and its up (+y) is screen up (a left-handed view space, as the content is authored).
// Screen points are pixels with the origin at the bottom-left; a screen point's z is the depth in
// world units in front of the camera. Viewport points run 0..1 over the camera's pixel rect.
//
// For a renderer: viewMatrix() maps world to view space (x right, y up, z forward) and
// projectionMatrix() maps view space to OpenGL clip space (depth −1..1). Front faces are clockwise on
// screen (see Mesh.h).
class Camera final : public Component {
    NF_COMPONENT(Camera)
public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    CameraProjection projection = CameraProjection::Perspective;
    float fieldOfView = 60;        // vertical, degrees (perspective)
    float orthographicSize = 5;    // half the view height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;               // cameras draw in increasing depth order
    int cullingMask = -1;          // bit mask of GameObject::layer
    Vector4 rect{0, 0, 1, 1};      // normalized viewport rect: x, y, width, height
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    bool orthographic() const { return projection == CameraProjection::Orthographic; }
    // Pixel size of what it draws into (the target texture, else the screen), times its rect.
    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const;

    Matrix4 viewMatrix() const;        // world → view (x right, y up, z forward)
    Matrix4 projectionMatrix() const;  // view → GL clip space

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;  // screen.z = depth in front of the camera
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;  // from the near plane, direction normalized
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    bool Sees(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

    // The first enabled camera tagged "MainCamera" of `world` (null when there is none).
    static Camera* main(World& world);
    // Enabled cameras of `world`, by increasing depth.
    static std::vector<Camera*> allCameras(World& world);
};

}  // namespace nf
