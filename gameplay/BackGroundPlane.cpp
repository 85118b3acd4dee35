/*
 * Start records the plane's own scale, and Update rescales only after the screen size has changed.
 * Each rescale starts from the recorded scale, so repeated resizes do not add up.
 */
#include "gameplay/BackGroundPlane.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace nf {

NF_REGISTER_COMPONENT(BackGroundPlane)

void BackGroundPlane::Fields(FieldVisitor& v) { v.Field("referenceScale", referenceScale); }

void BackGroundPlane::Start() {
    defaultScale = transform().localScale();
    ScaleBackground();
}

void BackGroundPlane::Update() {
    const Screen& screen = Screen::Of(world());
    if (screen.width() != m_ScreenWidth || screen.height() != m_ScreenHeight) ScaleBackground();
}

void BackGroundPlane::ScaleBackground() {
    const Screen& screen = Screen::Of(world());
    m_ScreenWidth = screen.width();
    m_ScreenHeight = screen.height();
    // A reference without width would divide by zero: the plane keeps its own width then.
    scale = referenceScale.x > 0 ? referenceScale.y * (screen.aspect() / referenceScale.x) : 1.0f;
    // With the reference 9 by 16, an aspect of 0.5625 gives 16 * (0.5625 / 9) = 1, and 1.125 gives
    // 2.
    transform().SetLocalScale(Vector3(scale * defaultScale.x, defaultScale.y, defaultScale.z));
}

}  // namespace nf
