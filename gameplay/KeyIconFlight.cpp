#include "gameplay/KeyIconFlight.h"

#include "data/FunctionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/template/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nf {

void KeyIconFlight::Launch(World& world, const Vector3& keyPosition, Canvas& canvas, const Template& icon,
                           const std::vector<Ref<Image>>& slots, int slotIndex, float seconds) {
    const Camera* camera = Camera::main(world);
    if (!camera) return;
    const Vector3 screen = camera->WorldToScreenPoint(keyPosition);
    const float scale = canvas.scaleFactor();
    GameObject* placed = Instantiate(icon, &canvas.transform(), world);
    if (!placed) return;
    if (auto* rect = placed->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(Vector2(screen.x / scale, screen.y / scale));
    const Ref<Image> slot = FunctionHelper::GetIndexOrHighest(slots, slotIndex, true, Ref<Image>());
    if (slot) TransformTweens::Move(placed->transform(), slot->transform().position(), seconds);
}

}  // namespace nf
