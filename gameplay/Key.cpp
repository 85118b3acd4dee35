/*
 * Destroys its own object at the start when the user data already holds a key for the level's
 * stage id; without a level controller the object stays.
 */
#include "gameplay/Key.h"

#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "gameplay/GameController.h"

namespace nf {

NF_REGISTER_COMPONENT(Key)

void Key::Start() {
    GameController* level = GameController::instance.Get();
    if (!level) return;
    if (!User::data().IsStageHasKey(level->m_StageId)) world().Destroy(&gameObject());
}

}  // namespace nf
