// The level's `instance` handles and the tutorial flags (true at app start), reset by ResetProcessState().
#include "engine/core/StateReset.h"
#include "gameplay/CameraScript.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Tutorial.h"
#include "gameplay/TutorialAuto.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] {
    GameController::instance.Reset();
    PlayerController::instance.Reset();
    CameraScript::instance.Reset();
    Tutorial::isTutorial = true;
    TutorialAuto::isTutorial = true;
});
}  // namespace
}  // namespace nf
