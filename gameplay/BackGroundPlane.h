#pragma once
#include "engine/core/Behaviour.h"

namespace nf {

// Stretches a background plane sideways to the screen's aspect: a screen of the reference aspect keeps
// the plane's own width, a wider one widens it in proportion. Follows the screen when its size changes
// (a resized window).
class BackGroundPlane final : public Behaviour {
    NF_COMPONENT(BackGroundPlane)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void ScaleBackground();

    Vector2 referenceScale{9, 16};
    float scale = 1;
    Vector3 defaultScale{1, 1, 1};

private:
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
};

}  // namespace nf
