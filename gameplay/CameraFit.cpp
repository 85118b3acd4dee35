/*
 * Fits a perspective camera to narrow screens: Awake keeps the authored field of view, and Apply
 * works from that value each time, so repeated resizes never compound.
 */
#include "gameplay/CameraFit.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace nf {

NF_REGISTER_COMPONENT(CameraFit)

void CameraFit::Fields(FieldVisitor& v) { v.Field("designAspect", designAspect); }

float CameraFit::FittedFieldOfView(float designFieldOfView, float designAspect, float aspect) {
    if (!(aspect > 0) || !(designAspect > 0) || aspect >= designAspect) return designFieldOfView;
    // Visible width follows tan(fov / 2) times aspect, so keeping it scales the tangent: 60
    // degrees designed at 0.5625 becomes about 71.6 at 0.45.
    const float halfTan = std::tan(glm::radians(designFieldOfView) * 0.5f) * designAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

void CameraFit::Awake() {
    m_Camera = GetComponent<Camera>();
    if (m_Camera) m_DesignFieldOfView = m_Camera->fieldOfView;
    Apply();
}

void CameraFit::Update() {
    if (m_Camera && m_Camera->aspect() != m_AppliedAspect) Apply();
}

void CameraFit::Apply() {
    if (!m_Camera || m_Camera->orthographic()) return;
    m_AppliedAspect = m_Camera->aspect();
    m_Camera->fieldOfView = FittedFieldOfView(m_DesignFieldOfView, designAspect, m_AppliedAspect);
}

}  // namespace nf
