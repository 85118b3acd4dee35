/*
 * Reacts to the stage key entering its trigger and ignores colliders with other tags. The level
 * controller is told before the key is destroyed, because OnCollectKey receives the object itself.
 */
#include "gameplay/Saw.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "gameplay/GameController.h"
#include "gameplay/Key.h"

namespace nf {

NF_REGISTER_COMPONENT(Saw)

void Saw::OnTriggerEnter(Collider& other) {
    GameObject& keyObj = other.gameObject();
    if (!keyObj.CompareTag(Key::kTag)) return;
    if (GameController* level = GameController::instance.Get()) level->OnCollectKey(keyObj);
    world().Destroy(&keyObj);
}

}  // namespace nf
