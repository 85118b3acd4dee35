/*
 * Turns a key's world position into an icon on the HUD and sends it to a slot. Launch first looks
 * up the canvas, the icon template and the main camera, then places the template, sets its
 * anchored position and starts a move tween. The class keeps no state, so each call stands alone.
 */
#include "gameplay/KeyIconFlight.h"

#include "data/FunctionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nf {

namespace {

Canvas* RootCanvas(GameObject& screen) {
    for (Canvas* canvas : screen.GetComponentsInChildren<Canvas>())
        if (canvas->isRootCanvas()) return canvas;
    return nullptr;
}

}  // namespace

void KeyIconFlight::Launch(GameObject& screen, const Vector3& keyPosition, const AssetPath& icon,
                           const std::vector<Ref<Image>>& slots, int slotIndex, float seconds) {
    Canvas* canvas = RootCanvas(screen);
    const std::shared_ptr<Template> iconPrefab = icon.empty() ? nullptr : Resources::Load<Template>(icon.path);
    if (!canvas || !iconPrefab) return;
    World& world = screen.world();
    const Camera* camera = Camera::main(world);
    if (!camera) return;
    // The camera answers in pixels, while anchored positions are in canvas units, hence the
    // division by the scale factor below: at scale 1.5, pixel x 540 becomes 360.
    const Vector3 point = camera->WorldToScreenPoint(keyPosition);
    const float scale = canvas->scaleFactor();
    GameObject* placed = Instantiate(*iconPrefab, &canvas->transform(), world);
    if (!placed) return;
    if (auto* rect = placed->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(Vector2(point.x / scale, point.y / scale));
    // Without a slot the icon stays at the key's screen point.
    const Ref<Image> slot = FunctionHelper::GetIndexOrHighest(slots, slotIndex, true, Ref<Image>());
    if (slot) TransformTweens::Move(placed->transform(), slot->transform().position(), seconds);
}

}  // namespace nf
