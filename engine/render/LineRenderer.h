#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace nf {

// A polyline drawn as a camera-facing ribbon. Width and colour run linearly from the first point to
// the last. Points are in world space, or in the object's local space when useWorldSpace is false.
class LineRenderer final : public Renderer {
    NF_COMPONENT(LineRenderer)
public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
    // Out-of-range indices are ignored.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    // The points in world space, with the first repeated at the end when looping.
    std::vector<Vector3> WorldPositions() const;
    Bounds bounds() const override;
};

}  // namespace nf
