// The reward screens' `instance` handles, reset by ResetProcessState().
#include "engine/core/StateReset.h"
#include "rewards/BonusController.h"
#include "rewards/CharacterSelectController.h"
#include "rewards/KeyManager.h"
#include "rewards/MysteriousGiftController.h"
#include "rewards/OpenChestController.h"

namespace nf {
namespace {
// Initialising this constant is what registers the lambda, at program start. The handles are
// static and belong to no world, so they last as long as the process unless emptied here.
const bool kRegistered = StateReset::Register([] {
    KeyManager::instance.Reset();
    OpenChestController::instance.Reset();
    CharacterSelectController::instance.Reset();
    MysteriousGiftController::instance.Reset();
    BonusController::instance.Reset();
});
}  // namespace
}  // namespace nf
