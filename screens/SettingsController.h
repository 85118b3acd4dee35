#pragma once
#include <any>
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "ui/AnimatedScreenController.h"

namespace nf {

class Button;
class Toggle;

// The "Settings" screen, added on top of a level or the hub: a sound switch and a vibration switch.
// Switch changes apply to the running game at once (the listener volume, the vibration preference
// unflushed) and become permanent when the screen closes with the back key (or its close button), which
// also resumes a paused level.
class SettingsController final : public AnimatedScreenController {
    NF_COMPONENT(SettingsController)
public:
    static constexpr const char* SETTINGS_SCENE_NAME = SceneNames::Settings;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    std::string SceneName() const override { return SETTINGS_SCENE_NAME; }
    void OnActive(std::any data) override;
    void OnKeyBack() override;

    // The switches' handlers.
    void ToggleSound(bool enable);
    void ToggleVibrate(bool enable);

    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleVibrate;
    // Closes the screen like the back key.
    Ref<Button> closeButton;
};

}  // namespace nf
