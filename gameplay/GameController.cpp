#include "gameplay/GameController.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "data/Collections.h"
#include "data/Const.h"
#include "data/FunctionHelper.h"
#include "data/ReferenceManager.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/template/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/ControlModePreference.h"
#include "gameplay/DrawEdge.h"
#include "gameplay/LevelSetupError.h"
#include "gameplay/LevelStateSection.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/WinSequence.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace nf {

NF_REGISTER_COMPONENT(GameController)

namespace {

constexpr Color kKeyOffColor{0.726f, 0.726f, 0.726f, 0.275f};

std::string SeriesName(SeriesType series) {
    return std::string(FunctionHelper::GetIndexOrHighest(Const::SERIES_NAME, static_cast<int>(series), true,
                                                         std::string_view()));
}

}  // namespace

std::string GameController::StagePath(SeriesType series, int collectionId, int partId) {
    return "Series_" + std::string(SeriesTypeName(series)) + "/Collection_" + std::to_string(collectionId) +
           "/Stage " + std::to_string(partId);
}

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
    const auto* given = std::any_cast<std::shared_ptr<CollectionProgress>>(&data);
    if (given && *given) {
        m_CollectionProgress = *given;
    } else {
        m_CollectionProgress = user.GetCurrentCollectionProgress();
        SessionManager::PlayingCollection = m_CollectionProgress->collection_id;
    }

    if (SessionManager::PlayingSeries == SeriesType::Daily &&
        (user.available_daily_collection < m_CollectionProgress->collection_id ||
         user.HasCompletedAllStages(SeriesType::Daily))) {
        Log::Info("Next day not open yet, switched to main series");
        SessionManager::PlayingSeries = SeriesType::Main;
        SessionManager::PlayingCollection = 1;
        m_CollectionProgress = user.GetCurrentCollectionProgress();
    }

    try {
        Init();
    } catch (const LevelSetupError& e) {
        Log::Error("GameController.Init: {}", e.what());
    }
}

GameController::LevelPieces GameController::FindLevelPieces() const {
    const CollectionProgress& progress = *m_CollectionProgress;
    LevelPieces pieces;
    pieces.stagePath = StagePath(progress.series_type, progress.collection_id, progress.GetObtainedPartCount() + 1);
    pieces.stagePrefab = Resources::Load<Template>(pieces.stagePath);
    // A stale or edited id falls back to the starting character (logged) rather than a level without a laser.
    pieces.characterId = User::data().GetCurrentCharacter()->id;
    if (ReferenceManager* references = ReferenceManager::instance.Get())
        pieces.characterModel = references->GetCharacterModel(pieces.characterId);
    if (PlayerController* player = PlayerController::instance.Get()) pieces.characterParent = player->RayObject.Get();
    return pieces;
}

std::string GameController::LevelPieces::Report() const {
    return "stagePrefab " + (stagePrefab ? stagePrefab->path() : std::string()) + ", path: " + stagePath +
           ". characterModel " + (characterModel ? characterModel->path() : std::string()) +
           ", current_character_id: " + std::to_string(characterId) + ". characterParent " +
           (characterParent ? characterParent->name : std::string()) + ".";
}

void GameController::Init() {
    const LevelPieces pieces = FindLevelPieces();
    UserData& user = User::data();
    CollectionProgress& progress = *m_CollectionProgress;

    m_StageId = user.GetCurrentStageId(progress);
    if (textLevel) textLevel->SetTextId("level.title", {std::to_string(m_StageId)});
    for (std::size_t k = 0; k < keys.size(); ++k) SetKeyOn(static_cast<int>(k), static_cast<int>(k) < user.keys);
    m_PartId = progress.GetObtainedPartCount() + 1;

    if (pieces.stagePrefab) PlaceStage(*pieces.stagePrefab);
    if (pieces.characterModel && pieces.characterParent) PlaceCharacter(*pieces.characterModel, *pieces.characterParent);

    OnResumeGame();
    StartSequence(CoPreloadGame());

    if (FirebaseManager* analytics = FirebaseManager::instance.Get())
        analytics->SetCustomKey(Const::LAST_GAME_INFO, "series " + std::string(SeriesTypeName(progress.series_type)) +
                                                           ", collection " + std::to_string(progress.collection_id) +
                                                           ", part " + std::to_string(m_PartId));

    if (!pieces.complete()) throw LevelSetupError(pieces.Report());

    if (ToggleMode) ToggleMode->SetIsOn(ControlModePreference::IsEasyControl());
}

void GameController::PlaceStage(const Template& stagePrefab) {
    GameObject* placed = Instantiate(stagePrefab, nullptr, world());
    stage.Reset(placed ? placed->GetComponent<Stage>() : nullptr);
    SetUpColor();
    if (drawEdge) drawEdge->Draw();
}

void GameController::PlaceCharacter(const Template& characterModel, GameObject& characterParent) {
    GameObject* placed = Instantiate(characterModel, &characterParent.transform(), world());
    Character.Reset(placed ? placed->GetComponent<CharacterScript>() : nullptr);
    if (Character) Character->ToggleAnimator(true);
}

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
    if (keyId < 0 || keyId >= static_cast<int>(keys.size()) || !keys[static_cast<std::size_t>(keyId)]) return;
    keys[static_cast<std::size_t>(keyId)]->color = isOn ? Color::White() : kKeyOffColor;
}

void GameController::SetUpColor() {
    const CollectionProgress& progress = *m_CollectionProgress;
    const auto collection = Collections::GetData(progress.collection_id, progress.series_type);
    const auto saw = collection ? collection->GetSawMaterialData() : nullptr;
    if (!saw) return;
    if (paint) paint->color = saw->sawColor;

    const std::shared_ptr<Material>& raw = saw->rawMaterial;
    Stage* placed = stage.Get();
    if (!placed || !raw) return;
    if (placed->cube)
        if (auto* renderer = placed->cube->GetComponent<Renderer>()) renderer->SetSharedMaterial(raw);
    if (placed->Ground) {
        if (auto* board = placed->Ground->GetComponent<PaintableTexture>()) board->SetTexture(raw->mainTexture);
        if (auto* renderer = placed->Ground->GetComponent<Renderer>()) renderer->SetSharedMaterial(raw);
    }
    if (placed->CutObject)
        for (Renderer* renderer : placed->CutObject->GetComponentsInChildren<Renderer>()) renderer->SetSharedMaterial(raw);
}

void GameController::OnResumeGame() {
    isVibrate = Preferences::Instance().GetInt(Const::PREF_VIBRATE, 1) == 1;
    IsSound = AudioManager::SfxVolume() > 0;
}

void GameController::OnButtonSettings() {
    ScreenNavigator::Of(world()).Add(kSettingsSceneName);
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
    user.AddKey(m_StageId);

    const Camera* camera = Camera::main(world());
    Canvas* canvas = ScreenCanvas();
    const std::shared_ptr<Template> iconPrefab = keyUiPrefab.empty() ? nullptr : Resources::Load<Template>(keyUiPrefab.path);
    if (camera && canvas && iconPrefab) {
        const Vector3 screen = camera->WorldToScreenPoint(keyObj.transform().position());
        const float scale = canvas->scaleFactor();
        if (GameObject* icon = Instantiate(*iconPrefab, &canvas->transform(), world())) {
            if (auto* rect = icon->GetComponent<RectTransform>())
                rect->SetAnchoredPosition(Vector2(screen.x / scale, screen.y / scale));
            const Ref<Image> slot = FunctionHelper::GetIndexOrHighest(keys, user.keys - 1, true, Ref<Image>());
            if (slot) TransformTweens::Move(icon->transform(), slot->transform().position(), kKeyFlySeconds);
        }
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(kKeySfx, 1, true, false);
}

void GameController::ProcessUpdate(int process) {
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
    const std::shared_ptr<CollectionProgress> progress = m_CollectionProgress;
    const SeriesType series = progress->series_type;
    progress->AddCollectionPart(m_PartId);
    UserData& user = User::data();
    user.last_played_series = series;
    user.GetSeries(series).current_collection_id = progress->collection_id;
    User::Save();

    co_await Wait(kWinToHubSeconds);

    ScreenNavigator::Of(world()).Load(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME,
                                      ShowCollectionSceneData{true, progress});
    const std::string name = SeriesName(series);
    FirebaseManager::LogGameEvent("win_" + name, std::to_string(m_StageId));
    FirebaseManager::LogGameEvent("win_collection_" + name,
                                  std::to_string(progress->collection_id) + "_" + std::to_string(m_PartId));
    FacebookManager::LogEvent("win_" + name + std::to_string(m_StageId), 1);
}

Canvas* GameController::ScreenCanvas() const {
    for (Canvas* canvas : gameObject().GetComponentsInChildren<Canvas>())
        if (canvas->isRootCanvas()) return canvas;
    return nullptr;
}

}  // namespace nf
