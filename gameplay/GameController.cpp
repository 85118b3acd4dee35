/*
 * Runs one level from opening to win. OnActive settles which collection is played, then Init
 * places the stage and character, and a preload sequence lifts the load shield. The progress
 * record, stage id and part id chosen there are reused when a key is collected and when the win is
 * recorded. OnWin starts the effects together with NextLevel, which saves before it waits and then
 * opens the collection screen.
 */
#include "gameplay/GameController.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "data/GamePreferences.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/paint/DecalPainter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/ControlModePreference.h"
#include "gameplay/DrawEdge.h"
#include "gameplay/KeyIconFlight.h"
#include "gameplay/LevelAnalytics.h"
#include "gameplay/LevelPieces.h"
#include "gameplay/LevelSetupError.h"
#include "gameplay/LevelStateSection.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/StageMaterials.h"
#include "gameplay/WinSequence.h"

namespace nf {

NF_REGISTER_COMPONENT(GameController)

namespace {

constexpr Color kKeyOffColor{0.726f, 0.726f, 0.726f, 0.275f};

}  // namespace

// Null while no controller is live or its stage has not been placed, so callers have to check.
Stage* GameController::PlacedStage() {
    GameController* level = instance.Get();
    return level ? level->stage.Get() : nullptr;
}

void GameController::Fields(FieldVisitor& v) {
    v.Field("textLevel", textLevel);
    v.Field("keyUiPrefab", keyUiPrefab, "Template");
    v.Field("keys", keys);
    v.Field("ProcessSlider", ProcessSlider);
    v.Field("ProcessText", ProcessText);
    v.Field("LoadShield", LoadShield);
    v.Field("ToggleMode", ToggleMode);
    v.Field("stage", stage);
    v.Field("Character", Character);
    v.Field("m_StageId", m_StageId);
    v.Field("m_PartId", m_PartId);
    v.Field("isVibrate", isVibrate);
    v.Field("drawEdge", drawEdge);
    v.Field("IsSound", IsSound);
    v.Field("paint", paint);
    v.Field("wood", wood, "Material");
    v.Field("metal", metal, "Material");
    v.Field("gold", gold, "Material");
    v.Field("woodTexture", woodTexture, "Texture2D");
    v.Field("displayProcessValue", displayProcessValue);
    v.Field("debugSeries", debugSeries);
    v.Field("debugCollectionId", debugCollectionId);
    v.Field("settingsButton", settingsButton);
}

void GameController::Awake() {
    instance.Reset(this);
    LevelStateSection::Register(world());
    if (settingsButton) settingsButton->onClick.AddListener(*this, [this] { OnButtonSettings(); });
    if (ToggleMode) ToggleMode->onValueChanged.AddListener(*this, [this](bool) { OnToggleMode(); });
}

void GameController::OnActive(std::any data) {
    Controller::OnActive(data);
    UserData& user = User::data();
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type. A null shared_ptr inside it also falls through to the player's current
    // collection.
    const auto* given = std::any_cast<std::shared_ptr<CollectionProgress>>(&data);
    if (given && *given) {
        m_CollectionProgress = *given;
    } else {
        m_CollectionProgress = user.GetCurrentCollectionProgress();
        SessionManager::PlayingCollection = m_CollectionProgress->collection_id;
    }

    // A daily collection numbered above the available one is not open yet: with 3 available, 4
    // switches to the main series. So does any daily collection once every daily stage is
    // completed.
    if (SessionManager::PlayingSeries == SeriesType::Daily &&
        (user.available_daily_collection < m_CollectionProgress->collection_id ||
         user.HasCompletedAllStages(SeriesType::Daily))) {
        Log::Info("Next day not open yet, switched to main series");
        SessionManager::PlayingSeries = SeriesType::Main;
        SessionManager::PlayingCollection = 1;
        m_CollectionProgress = user.GetCurrentCollectionProgress();
    }

    // Init throws only after placing the pieces it did find and starting the preload, so catching
    // the error here leaves a partial level running with its shield still being lifted.
    try {
        Init();
    } catch (const LevelSetupError& e) {
        Log::Error("GameController.Init: {}", e.what());
    }
}

void GameController::Init() {
    const LevelPieces pieces = LevelPieces::Find(*m_CollectionProgress);
    UserData& user = User::data();
    CollectionProgress& progress = *m_CollectionProgress;

    m_StageId = user.GetCurrentStageId(progress);
    if (textLevel) textLevel->SetTextId("level.title", {std::to_string(m_StageId)});
    // Icons fill from the left: with 2 keys held, slots 0 and 1 are lit and the rest are dimmed.
    for (std::size_t k = 0; k < keys.size(); ++k) SetKeyOn(static_cast<int>(k), static_cast<int>(k) < user.keys);
    // The part being played is the one after those obtained, so 3 obtained gives 4; NextLevel adds
    // this number on a win.
    m_PartId = progress.GetObtainedPartCount() + 1;

    if (pieces.stagePrefab) PlaceStage(*pieces.stagePrefab);
    if (pieces.characterModel && pieces.characterParent) PlaceCharacter(*pieces.characterModel, *pieces.characterParent);

    OnResumeGame();
    StartSequence(CoPreloadGame());

    LevelAnalytics::SetPlayingKey(progress, m_PartId);

    if (!pieces.complete()) throw LevelSetupError(pieces.Report());

    if (ToggleMode) ToggleMode->SetIsOn(ControlModePreference::IsEasyControl());
}

// The stage reference has to be set first, because both the materials and the edge painting work
// on the placed stage.
void GameController::PlaceStage(const Template& stagePrefab) {
    stage.Reset(LevelPieces::PlaceStage(stagePrefab, world()));
    SetUpColor();
    if (drawEdge) drawEdge->Draw();
}

void GameController::PlaceCharacter(const Template& characterModel, GameObject& characterParent) {
    Character.Reset(LevelPieces::PlaceCharacter(characterModel, characterParent, world()));
}

// Fires the beam for one frame behind the shield, then holds the shield for kWarmUpSeconds more.
// Character is tested again after the frame because it may have been destroyed meanwhile. Without
// a character the shield drops at once.
Sequence GameController::CoPreloadGame() {
    if (Character) {
        Character->StartLaser();
        co_await NextFrame();
        if (Character) Character->StopLaser();
        co_await Wait(kWarmUpSeconds);
    }
    if (LoadShield) LoadShield->SetActive(false);
}

void GameController::SetKeyOn(int keyId, bool isOn) {
    // Ids outside the list and empty slots are ignored.
    if (keyId < 0 || keyId >= static_cast<int>(keys.size()) || !keys[static_cast<std::size_t>(keyId)]) return;
    keys[static_cast<std::size_t>(keyId)]->color = isOn ? Color::White() : kKeyOffColor;
}

void GameController::SetUpColor() { StageMaterials::Apply(*m_CollectionProgress, stage.Get(), paint.Get()); }

void GameController::OnResumeGame() {
    isVibrate = GamePreferences::IsOn(StoredKeys::Vibrate);
    IsSound = AudioManager::SfxVolume() > 0;
}

void GameController::OnButtonSettings() {
    ScreenNavigator::Of(world()).Add(SceneNames::Settings);
    if (PlayerController* player = PlayerController::instance.Get()) player->isPlay = false;
}

void GameController::OnToggleMode() {
    if (!ToggleMode) return;
    ControlModePreference::SetEasyControl(ToggleMode->isOn());
    if (PlayerController* player = PlayerController::instance.Get())
        player->isEasyControl = ControlModePreference::IsEasyControl();
}

void GameController::OnCollectKey(GameObject& keyObj) {
    UserData& user = User::data();
    // The key is added before the flight starts because the icon's target slot is taken from the
    // new total: a total of 2 sends it to slot 1.
    user.AddKey(m_StageId);

    KeyIconFlight::Launch(gameObject(), keyObj.transform().position(), keyUiPrefab, keys, user.keys - 1,
                          kKeyFlySeconds);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(kKeySfx, 1, true, false);
}

void GameController::ProcessUpdate(int process) {
    // The whole-number display value is tweened as a float and rounded to the nearest, so 44.6
    // shows as 45. The slider glides over the same time on a 0 to 1 scale (45 gives 0.45), while
    // the text jumps straight to the final number.
    Tweens::To(
        this, [this] { return static_cast<float>(displayProcessValue); },
        [this](float v) { displayProcessValue = static_cast<int>(std::lround(v)); }, static_cast<float>(process),
        kProgressTweenSeconds);
    if (ProcessSlider) UiTweens::Value(*ProcessSlider, static_cast<float>(process) / 100.0f, kProgressTweenSeconds);
    if (ProcessText) ProcessText->text = std::to_string(process);
}

void GameController::OnWin(ParticleSystem* explosion, const Vector3& laserHead) {
    WinSequence(stage.Get(), Character.Get(), explosion, laserHead).Play();
    if (m_CollectionProgress) StartSequence(NextLevel());
}

Sequence GameController::NextLevel() {
    // A local shared_ptr keeps the record alive across the wait, whatever happens to the member.
    const std::shared_ptr<CollectionProgress> progress = m_CollectionProgress;
    const SeriesType series = progress->series_type;
    progress->AddCollectionPart(m_PartId);
    UserData& user = User::data();
    user.last_played_series = series;
    user.GetSeries(series).current_collection_id = progress->collection_id;
    // Saved before the wait, so leaving during the win effects does not lose the part.
    User::Save();

    co_await Wait(kWinToHubSeconds);

    ScreenNavigator::Of(world()).Load(SceneNames::ShowCollection,
                                      ShowCollectionSceneData{true, progress});
    // Reads members after Load, so this controller must still exist when that call returns.
    LevelAnalytics::LogWin(*progress, m_StageId, m_PartId);
}

}  // namespace nf
