#pragma once
#include <any>
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "ui/AnimatedScreenController.h"

namespace nf {

class Button;
class Text;
class Toggle;

// The "Settings" screen, added on top of a level or the hub: a sound switch, a vibration switch and the
// language picker (the language's own name between a previous and a next arrow, in the content's order).
// Changes apply to the running game at once (the listener volume, the vibration preference unflushed,
// every text on screen in the new language) and become permanent when the screen closes with the back
// key (or its close button), which also resumes a paused level.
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
    // Steps the language by `step` through the offered ones (wrapping), chooses and stores it.
    void StepLanguage(int step);
    // Chooses `language` for the game and stores the choice with the other settings (false: not offered).
    static bool ChooseLanguage(const std::string& language);
    // At start: the stored choice, when there is one the content still offers.
    static void ApplyStoredLanguage();

    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleVibrate;
    // Closes the screen like the back key.
    Ref<Button> closeButton;
    Ref<Text> languageName;
    Ref<Button> languagePrevious;
    Ref<Button> languageNext;

private:
    void ShowLanguage();
};

}  // namespace nf
