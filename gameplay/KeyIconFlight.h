#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

class Canvas;
class Image;
class Template;
class World;

// The key icon of a key pick-up: placed under the screen's canvas at the key's screen point (anchored
// position in canvas units, so the template is anchored bottom-left), then flown to the key's HUD slot.
class KeyIconFlight {
public:
    // Flies to slots[slotIndex] (an index out of range is logged and clamped); without a main camera
    // nothing is placed.
    static void Launch(World& world, const Vector3& keyPosition, Canvas& canvas, const Template& icon,
                       const std::vector<Ref<Image>>& slots, int slotIndex, float seconds);
};

}  // namespace nf
