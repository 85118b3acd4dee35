#pragma once
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

class GameObject;
class Image;

// The key icon of a key pick-up: the template `icon` placed under the screen's root canvas at the key's
// screen point (anchored position in canvas units, so the template is anchored bottom-left), then flown
// to the key's HUD slot.
class KeyIconFlight {
public:
    // Flies to slots[slotIndex] (an index out of range is logged and clamped); without a root canvas
    // below `screen`, the icon template or a main camera nothing is placed.
    static void Launch(GameObject& screen, const Vector3& keyPosition, const AssetPath& icon,
                       const std::vector<Ref<Image>>& slots, int slotIndex, float seconds);
};

}  // namespace nf
