#pragma once
#include "engine/core/Behaviour.h"

namespace nf {

class Camera;

// Keeps a perspective camera's view at least as wide as the scene was framed for: on a screen narrower
// than `designAspect` (width over height) the vertical field of view grows until the horizontal one is
// the design's, so nothing at the sides is cut off; on a wider screen the authored field of view stays.
// Follows the screen when its size changes.
class CameraFit final : public Behaviour {
    NF_COMPONENT(CameraFit)
public:
    static constexpr float kDefaultDesignAspect = 9.0f / 16.0f;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The vertical field of view (degrees) that shows at `aspect` the width `designFieldOfView` shows at
    // `designAspect`, never below the design's own. Non-positive aspects keep the design's.
    static float FittedFieldOfView(float designFieldOfView, float designAspect, float aspect);
    // Sets the camera's field of view for its current aspect.
    void Apply();

    float designAspect = kDefaultDesignAspect;

private:
    Camera* m_Camera = nullptr;
    float m_DesignFieldOfView = 0;
    float m_AppliedAspect = 0;
};

}  // namespace nf
