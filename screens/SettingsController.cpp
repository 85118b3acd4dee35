#include "screens/SettingsController.h"

#include "audio/AudioManager.h"
#include "data/GamePreferences.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"

namespace nf {

NF_REGISTER_COMPONENT(SettingsController)

void SettingsController::Fields(FieldVisitor& v) {
    AnimatedScreenController::Fields(v);
    v.Field("toggleSound", toggleSound);
    v.Field("toggleVibrate", toggleVibrate);
    v.Field("closeButton", closeButton);
}

void SettingsController::Awake() {
    if (toggleSound) toggleSound->onValueChanged.AddListener(*this, [this](bool on) { ToggleSound(on); });
    if (toggleVibrate) toggleVibrate->onValueChanged.AddListener(*this, [this](bool on) { ToggleVibrate(on); });
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { OnKeyBack(); });
}

void SettingsController::OnActive(std::any data) {
    Controller::OnActive(std::move(data));
    // The switches show the stored state; their handlers only run for the player's changes.
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(AudioManager::SfxVolume() > 0);
    if (toggleVibrate) toggleVibrate->SetIsOnWithoutNotify(GamePreferences::IsOn(StoredKeys::Vibrate));
}

void SettingsController::ToggleSound(bool enable) { AudioManager::SetSfxVolume(enable ? 1.0f : 0.0f); }

void SettingsController::ToggleVibrate(bool enable) { GamePreferences::SetOn(StoredKeys::Vibrate, enable); }

void SettingsController::OnKeyBack() {
    AudioManager::Save();
    GamePreferences::Save();
    if (GameController* level = GameController::instance.Get()) {
        level->OnResumeGame();
        if (PlayerController* player = PlayerController::instance.Get()) player->isPlay = true;
    }
    Controller::OnKeyBack();
}

}  // namespace nf
