#pragma once
#include "engine/ui/Rect.h"
#include "engine/ui/UiMath.h"

namespace nf {

class Canvas;
class GameObject;
class RectTransform;

// One element of a canvas as the layout pass leaves it: where it is and what its canvas groups and
// masks make of it. Visited in draw order (hierarchy pre-order), active objects only.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Affine2D canvasFromLocal{1.0f};  // this element's local space → its canvas's space
    float alpha = 1;                  // product of the canvas groups above (and on) it
    bool interactable = true;         // every canvas group above allows interaction
    bool blocksRaycasts = true;       // every canvas group above blocks rays
    bool clipped = false;             // a RectMask2D above limits it to `clip`
    Rect clip;                        // canvas space
};

}  // namespace nf
