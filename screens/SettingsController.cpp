/*
 * Awake binds the controls to their handlers, and OnActive brings what they show up to date on
 * every activation. The handlers act on the running game straight away, but the preferences and
 * the audio state are saved only in OnKeyBack. The two static language functions need no screen,
 * so start-up can apply the stored choice before one exists.
 */
#include "screens/SettingsController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "data/GamePreferences.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedTexts.h"
#include "engine/ui/Text.h"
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
    v.Field("languageName", languageName);
    v.Field("languagePrevious", languagePrevious);
    v.Field("languageNext", languageNext);
}

void SettingsController::Awake() {
    if (toggleSound) toggleSound->onValueChanged.AddListener(*this, [this](bool on) { ToggleSound(on); });
    if (toggleVibrate) toggleVibrate->onValueChanged.AddListener(*this, [this](bool on) { ToggleVibrate(on); });
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { OnKeyBack(); });
    if (languagePrevious) languagePrevious->onClick.AddListener(*this, [this] { StepLanguage(-1); });
    if (languageNext) languageNext->onClick.AddListener(*this, [this] { StepLanguage(1); });
}

void SettingsController::OnActive(std::any data) {
    Controller::OnActive(std::move(data));
    // The switches show the stored state; their handlers only run for the player's changes.
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(AudioManager::SfxVolume() > 0);
    if (toggleVibrate) toggleVibrate->SetIsOnWithoutNotify(GamePreferences::IsOn(StoredKeys::Vibrate));
    ShowLanguage();
}

void SettingsController::ShowLanguage() {
    const TextCatalogue* catalogue = Localization::Catalogue(Localization::Current());
    // Without a catalogue for the current language, the label falls back to the language's own
    // identifier.
    if (languageName) languageName->text = catalogue ? catalogue->name() : Localization::Current();
}

void SettingsController::StepLanguage(int step) {
    const std::vector<std::string>& languages = Localization::Languages();
    if (languages.empty()) return;
    const auto count = static_cast<long>(languages.size());
    long at = std::find(languages.begin(), languages.end(), Localization::Current()) - languages.begin();
    // A current language missing from the list counts as the first, so the arrows lead to the
    // second or the last.
    if (at == count) at = 0;
    // Adding count before the second remainder keeps the index positive: with 3 languages, at 0
    // and step -1, (-1 + 3) % 3 gives 2, the last one.
    const long next = ((at + step) % count + count) % count;
    ChooseLanguage(languages[static_cast<std::size_t>(next)]);
    // Texts already on screen need this refresh to pick up the new language.
    LocalizedTexts::Of(world()).Refresh();
    ShowLanguage();
}

bool SettingsController::ChooseLanguage(const std::string& language) {
    // The choice is tried first, so a refused language never reaches the preferences.
    if (!Localization::Choose(language)) return false;
    GamePreferences::Set(StoredKeys::Language, language);
    Log::Info("Language: {}", language);
    return true;
}

void SettingsController::ApplyStoredLanguage() {
    const std::string stored = GamePreferences::Get(StoredKeys::Language);
    // A refused choice stays stored and is tried again at the next start.
    if (!stored.empty() && !Localization::Choose(stored))
        Log::Warning("Stored language \"{}\" is not offered; following the system's", stored);
}

void SettingsController::ToggleSound(bool enable) { AudioManager::SetSfxVolume(enable ? 1.0f : 0.0f); }

void SettingsController::ToggleVibrate(bool enable) { GamePreferences::SetOn(StoredKeys::Vibrate, enable); }

void SettingsController::OnKeyBack() {
    AudioManager::Save();
    GamePreferences::Save();
    // Opened where no level exists, the screen has nothing to resume and just closes.
    if (GameController* level = GameController::instance.Get()) {
        level->OnResumeGame();
        if (PlayerController* player = PlayerController::instance.Get()) player->isPlay = true;
    }
    Controller::OnKeyBack();
}

}  // namespace nf
