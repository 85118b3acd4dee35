#pragma once
#include "engine/core/Component.h"

namespace nf {

class GameObject;
class Transform;

// Alpha and input switches for a whole subtree. Nested groups multiply their alpha and AND their
// switches, up to a group that ignores its parents.
class CanvasGroup final : public Component {
    NF_COMPONENT(CanvasGroup)
public:
    void Fields(FieldVisitor& v) override;

    float alpha = 1;
    bool interactable = true;    // off: selectables below take no input and show disabled
    bool blocksRaycasts = true;  // off: graphics below are not hit, touches go through
    bool ignoreParentGroups = false;

    // What the enabled groups on `go` and its ancestors make of it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& go);
    // Folds this group (when enabled) into the effect of the groups above it.
    Effect Combine(const Effect& above) const;

private:
    // What the enabled groups on `t` and its ancestors make of it.
    static Effect EffectFrom(const Transform* t);
};

}  // namespace nf
