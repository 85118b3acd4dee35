#include "collection/ShowCollectionController.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/CustomAudioSource.h"
#include "collection/Collection.h"
#include "collection/CollectionStateSection.h"
#include "collection/CounterA.h"
#include "collection/PaintCanScript.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/Collections.h"
#include "data/Const.h"
#include "data/DailySeriesClock.h"
#include "data/GemBoard.h"
#include "data/ReferenceManager.h"
#include "data/SawMaterialData.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightTweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "services/NotificationManager.h"
#include "ui/MgObject.h"
#include "ui/PopupController.h"
#include "ui/PopupData.h"

namespace nf {

NF_REGISTER_COMPONENT(ShowCollectionController)

void ShowCollectionController::Fields(FieldVisitor& v) {
    v.Field("textCollectionName", textCollectionName);
    v.Field("textCollectionProgress", textCollectionProgress);
    v.Field("showCollectionModel", showCollectionModel);
    v.Field("notifyNewCharacterBadge", notifyNewCharacterBadge);
    v.Field("notifyNewDailyCollection", notifyNewDailyCollection);
    v.Field("m_GemBoard", m_GemBoard);
    v.Field("SpawnGemPosition", SpawnGemPosition);
    v.Field("BottomGroup", BottomGroup);
    v.Field("effectOnComplete", effectOnComplete);
    v.Field("PaintObject", PaintObject);
    v.Field("PaintUI", PaintUI);
    v.Field("tutorialPaint", tutorialPaint);
    v.Field("paintCan", paintCan);
    v.Field("sprayFoamEffect", sprayFoamEffect);
    v.Field("sprayReticle", sprayReticle);
    v.Field("sprayReticleRectTransform", sprayReticleRectTransform);
    v.Field("canvasRectTransform", canvasRectTransform);
    v.Field("TapReplay", TapReplay);
    v.Field("sprayAudioSource", sprayAudioSource);
    v.Field("sprayCanMoveRange", sprayCanMoveRange);
    v.Field("sprayCanDistance", sprayCanDistance);
    v.Field("m_Light", m_Light);
    v.Field("paintCanScript", paintCanScript);
    v.Field("isCompleteCollection", isCompleteCollection);
    v.Field("isPopUpNextLevelComingSoon", isPopUpNextLevelComingSoon);
    v.Field("process", process);
    v.Field("textProcess", textProcess);
    v.Field("woodFade", woodFade, "Material");
    v.Field("isPaint", isPaint);
    v.Field("IsOnWin", IsOnWin);
    v.Field("Collection_id", Collection_id);
    v.Field("clearedRatio", clearedRatio);
    v.Field("isSpraying", isSpraying);
    v.Field("isBonusScene", isBonusScene);
    v.Field("areaSum", areaSum);
    v.Field("nextButton", nextButton);
    v.Field("collectionButton", collectionButton);
    v.Field("dailyCollectionButton", dailyCollectionButton);
    v.Field("characterButton", characterButton);
    v.Field("settingButton", settingButton);
    v.Field("ratingButton", ratingButton);
    v.Field("replayButton", replayButton);
}

void ShowCollectionController::Awake() {
    instance.Reset(this);
    PaintPhaseState::MakeCurrent(*this, *this);
    CollectionStateSection::Register(world());
    const auto bind = [this](const Ref<Button>& button, void (ShowCollectionController::*handler)()) {
        if (button) button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(nextButton, &ShowCollectionController::OnButtonNext);
    bind(collectionButton, &ShowCollectionController::OnCollectionButton);
    bind(dailyCollectionButton, &ShowCollectionController::OnDailyCollectionButton);
    bind(characterButton, &ShowCollectionController::OnSelectCharacterButton);
    bind(settingButton, &ShowCollectionController::OnSettingButton);
    bind(ratingButton, &ShowCollectionController::OnRatingButtonTap);
    if (replayButton)
        replayButton->onClick.AddListener(*this, [this] {
            if (showCollectionModel) showCollectionModel->PlayAnim();
        });
}

void ShowCollectionController::OnDestroy() {
    if (instance.Get() == this) instance.Reset(nullptr);
}

void ShowCollectionController::OnActive(std::any data) {
    Controller::OnActive(data);
    CheckGameComplete();
    if (isPopUpNextLevelComingSoon) SessionManager::PlayingCollection = UserData::GetMaxStage(SeriesType::Main);

    const auto* given = std::any_cast<ShowCollectionSceneData>(&data);
    m_SceneData = given && given->collectionProgress ? *given : ShowCollectionSceneData::Empty();

    m_CollectionData = Collections::GetData(m_SceneData.collectionProgress->collection_id,
                                            m_SceneData.collectionProgress->series_type);
    if (!m_CollectionData) {
        Log::Info("collection not exist, displaying last collection");
        m_CollectionData =
            Collections::GetData(UserData::GetMaxStage(SessionManager::PlayingSeries), SessionManager::PlayingSeries);
    }
    if (!m_CollectionData) {
        Log::Error("ShowCollectionController: no collection to show");
        ActiveDownGroup();
        return;
    }

    ShowTexts();
    CheckNewCharacter();
    UpdateDailyBadge();

    const CollectionProgress& progress = *m_SceneData.collectionProgress;
    if (ShowCollectionModel* model = showCollectionModel.Get()) {
        if (progress.HasCompleted() && !m_SceneData.isShowFlyAnim)
            model->SetupVipPart(m_CollectionData, false, true, false);
        else
            model->Setup(m_CollectionData, m_SceneData.isShowFlyAnim);
    }

    if (!m_SceneData.isShowFlyAnim)
        ActiveDownGroup();
    else if (progress.HasCompletedNotPainted())
        StartSequence(CoOnCompleteCollection());
    else
        StartSequence(CoActiveDownGroup());
}

void ShowCollectionController::ShowTexts() {
    if (textCollectionName) textCollectionName->SetTextId(m_CollectionData->NameText());
    if (textCollectionProgress) textCollectionProgress->SetTextId(m_SceneData.collectionProgress->ProgressText());
}

void ShowCollectionController::CheckGameComplete() {
    UserData& user = User::data();
    const std::shared_ptr<CollectionProgress> cur = user.GetPlayingSeries().GetCurrentCollectionProg();
    const int max = UserData::GetMaxStage(SessionManager::PlayingSeries);
    const std::shared_ptr<CollectionProgress> prog = user.GetCurrentCollectionProgress();
    const bool daily = SessionManager::PlayingSeries == SeriesType::Daily;
    if (cur->collection_id >= max && prog->HasCompleted() && (!daily || user.HasCompletedAllMainStages()))
        isPopUpNextLevelComingSoon = true;
    else if (daily && prog->collection_id > user.available_daily_collection && user.HasCompletedAllMainStages())
        isPopUpNextLevelComingSoon = true;
    // Out of content: no return reminders for the rest of the run.
    if (isPopUpNextLevelComingSoon) NotificationManager::autoNotify = false;
}

void ShowCollectionController::CheckNewCharacter() {
    if (notifyNewCharacterBadge) notifyNewCharacterBadge->SetActive(User::data().HasNewCharacter() != 0);
}

void ShowCollectionController::UpdateDailyBadge() {
    const bool signal = DailySeriesClock::UnlockAndSignal(User::data());
    if (notifyNewDailyCollection) notifyNewDailyCollection->SetActive(signal);
}

void ShowCollectionController::ActiveDownGroup() {
    MgObject* group = BottomGroup.Get();
    if (!group) return;
    group->Show();
    if (CanvasGroup* canvasGroup = group->GetComponent<CanvasGroup>()) canvasGroup->blocksRaycasts = true;
}

bool ShowCollectionController::bottomGroupShown() const {
    const MgObject* group = BottomGroup.Get();
    if (!group || !group->gameObject().activeInHierarchy()) return false;
    const CanvasGroup* canvasGroup = group->GetComponent<CanvasGroup>();
    return !canvasGroup || canvasGroup->blocksRaycasts;
}

Sequence ShowCollectionController::CoActiveDownGroup() {
    co_await Wait(kBottomGroupDelaySeconds);
    CheckNewCharacter();
    ActiveDownGroup();
}

Sequence ShowCollectionController::CoOnCompleteCollection() {
    co_await Wait(kPaintLeadInSeconds);
    SetUpPaint();
}

void ShowCollectionController::OnCollectionAnimEnd() { StartSequence(CoOnCollectionAnimEnd()); }

Sequence ShowCollectionController::CoOnCollectionAnimEnd() {
    const SeriesType series = m_SceneData.collectionProgress->series_type;
    ActiveDownGroup();
    if (series == SeriesType::Daily && isBonusScene) {
        ScreenNavigator::Of(world()).Add(kBonusSceneName);
        isBonusScene = false;
    }
    ShowTexts();
    if (TapReplay) TapReplay->SetActive(true);
    co_await NextFrame();
}

void ShowCollectionController::OnButtonNext() {
    CheckGameComplete();
    ScreenNavigator& navigator = ScreenNavigator::Of(world());
    const CollectionProgress& progress = *m_SceneData.collectionProgress;
    AdsManager::Interstitial(progress);
    Preferences& prefs = Preferences::Instance();
    if (prefs.GetInt(kRatingPopupKey, 0) == 0 && progress.collection_id >= 2 && progress.HasCompleted()) {
        prefs.SetInt(kRatingPopupKey, 1);
        prefs.Save();
        navigator.Add(PopupController::POPUP_SCENE_NAME,
                      PopupData(kRatingText, PopupType::YES_NO, [] { RateFiveStar(); }, nullptr));
        return;
    }
    if (isPopUpNextLevelComingSoon) {
        navigator.Add(PopupController::POPUP_SCENE_NAME,
                      PopupData(kComingSoonText, PopupType::YES_NO, [] { RateFiveStar(); }, nullptr));
        return;
    }
    if (User::data().IsHas3Keys())
        navigator.Load(kOpenChestSceneName);
    else if (progress.HasCompleted())
        navigator.Load(kMysteriousGiftSceneName);
    else
        navigator.Load(kGameSceneName);
}

void ShowCollectionController::RateFiveStar() {
    Platform::ReviewPrompt().RequestReview(Const::Settings().store_page_address);
}

void ShowCollectionController::OnCollectionButton() {
    SessionManager::ViewingSeries = SeriesType::Main;
    ScreenNavigator::Of(world()).Load(kCollectionSceneName);
}

void ShowCollectionController::OnDailyCollectionButton() {
    SessionManager::ViewingSeries = SeriesType::Daily;
    ScreenNavigator::Of(world()).Load(kCollectionSceneName, SeriesType::Daily);
}

void ShowCollectionController::OnSelectCharacterButton() {
    User::data().hasNewSpecialCharacter = false;
    ScreenNavigator::Of(world()).Load(kCharacterSelectSceneName);
}

void ShowCollectionController::OnSettingButton() { ScreenNavigator::Of(world()).Add(kSettingsSceneName); }

void ShowCollectionController::OnRatingButtonTap() { RateFiveStar(); }

void ShowCollectionController::GetGift(int amount) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx("get_prize", 1, true, false);
    if (amount >= kGemsPerFlight) {
        ReferenceManager* references = ReferenceManager::instance.Get();
        if (references)
            for (int i = 0; i < amount / kGemsPerFlight; ++i)
                references->GemFlyAnimation(SpawnGemPosition.Get(), m_GemBoard.Get(), kGemScatter, kGemsPerFlight);
        else
            Log::Error("ShowCollectionController.GetGift: no content lookup to fly the gems");
    }
    User::Save();
}

void ShowCollectionController::OnReFocus() {
    if (!m_SceneData.collectionProgress || m_SceneData.collectionProgress->series_type != SeriesType::Daily) return;
    Preferences& prefs = Preferences::Instance();
    const int amount = prefs.GetInt(kDailyBonusKey, 0);
    if (amount <= 0) return;
    GetGift(amount);
    prefs.SetInt(kDailyBonusKey, 0);
    StartSequence(CoActiveDownGroup());
}

// ---- The paint phase -------------------------------------------------------------------------------

void ShowCollectionController::SetUpPaint() {
    isPaint = true;
    if (textCollectionName) textCollectionName->SetTextId("");
    if (textCollectionProgress) textCollectionProgress->SetTextId("");
    if (PaintObject) PaintObject->SetActive(true);
    if (PaintUI) PaintUI->SetActive(true);

    const ShowCollectionModel* model = ShowCollectionModel::instance.Get();
    m_Collection.Reset(model ? model->collectionObj.Get() : nullptr);
    part.clear();
    if (Collection* collection = m_Collection.Get()) {
        if (collection->SolidParts) collection->SolidParts->SetActive(true);
        if (collection->TransparentParts) collection->TransparentParts->SetActive(false);
        const std::shared_ptr<const SawMaterialData> materials = m_CollectionData->GetSawMaterialData();
        if (collection->SidaParts)
            for (CounterA* counter : collection->SidaParts->GetComponentsInChildren<CounterA>(true)) {
                part.emplace_back(counter);
                if (Renderer* renderer = counter->GetComponent<Renderer>(); renderer && materials)
                    renderer->SetSharedMaterial(materials->fadeMaterial);
                areaSum += counter->area();
            }
    } else {
        Log::Error("ShowCollectionController.SetUpPaint: no collection model to paint");
    }
    if (m_Light) LightTweens::Intensity(*m_Light, kPaintLightIntensity, kLightTweenSeconds).SetEase(Ease::InQuad);
}

float ShowCollectionController::WeightedClearedRatio(const std::vector<Ref<CounterA>>& counters, float areaSum) {
    // A model without paint area has nothing left to paint: the phase counts as complete.
    if (!(areaSum > 0)) return 1;
    float sum = 0;
    for (const Ref<CounterA>& counter : counters)
        if (const CounterA* c = counter.Get()) sum += c->area() / areaSum * c->clearedRatio();
    return sum;
}

void ShowCollectionController::Update() {
    if (isPaint) UpdatePaintProgress();
}

void ShowCollectionController::UpdatePaintProgress() {
    clearedRatio = WeightedClearedRatio(part, areaSum);
    const float doneRatio = m_Collection ? m_Collection->doneRatio() : 0.6f;
    const float value = doneRatio > 0 ? clearedRatio / doneRatio : 1;
    if (process) process->SetValue(value);
    const float shown = process ? process->value() : std::clamp(value, 0.0f, 1.0f);
    if (textProcess) textProcess->text = std::to_string(static_cast<int>(std::nearbyint(shown * 100)));

    if (!IsOnWin && shown > kCompleteAbove) {
        if (process) process->SetValue(1);
        if (textProcess) textProcess->text = "100";
        isPaint = false;
        IsOnWin = true;
        StartSequence(CoOnCompletePaint());
        OnPaintEnd();
    }
}

Sequence ShowCollectionController::CoOnCompletePaint() {
    if (textCollectionProgress) textCollectionProgress->SetTextId("");
    GetGift(kPaintReward);
    if (m_Collection && m_Collection->SidaParts) m_Collection->SidaParts->SetActive(false);
    if (PaintObject) PaintObject->SetActive(false);
    if (PaintUI) PaintUI->SetActive(false);
    if (ShowCollectionModel* model = ShowCollectionModel::instance.Get()) StartSequence(model->CoOnMoveComplete());

    co_await Wait(1);

    if (Collection* collection = m_Collection.Get()) {
        collection->callbackOnAnimEnd.Subscribe(*this, [this] { OnCollectionAnimEnd(); });
    }
    if (m_Light) LightTweens::Intensity(*m_Light, kDoneLightIntensity, kLightTweenSeconds).SetEase(Ease::OutQuad);
    m_SceneData.collectionProgress->SetPaintComplete();
    User::Save();
}

void ShowCollectionController::OnPaintBegin() {
    if (!isSpraying) {
        if (sprayFoamEffect) sprayFoamEffect->Play();
        if (paintCan) paintCan->gameObject().SetActive(true);
        isSpraying = true;
        if (sprayAudioSource) sprayAudioSource->BeginLoopAudio();
    }
    if (paintCanScript) paintCanScript->OnPaintCanBegin();
}

Vector3 ShowCollectionController::SprayCanLocalPoint(const Vector3& screenPos, float width, float height,
                                                     const Vector3& range, float distance) {
    const float u = screenPos.x / width;
    const float v = 1 - std::min((screenPos.y / height - 0.4f) * 5, 1.0f);
    return {u * range.x - range.x * 0.5f, range.y * 0.5f - v * range.y + 1, distance};
}

void ShowCollectionController::OnPaint(const Vector3& screenPos, const Vector3& hitPos) {
    if (!paintCan) return;
    Transform* mover = paintCan->parent() ? paintCan->parent() : paintCan.Get();
    const Camera* camera = Camera::main(world());
    if (!camera) return;
    const Vector3 local = SprayCanLocalPoint(screenPos, static_cast<float>(Screen::Of(world()).width()),
                                             static_cast<float>(Screen::Of(world()).height()), sprayCanMoveRange,
                                             sprayCanDistance);
    const Vector3 w = camera->transform().TransformPoint(local);
    TransformTweens::Move(*mover, w, kCanTweenSeconds);
    const Vector3 look = hitPos - w;
    if (glm::length(look) > 1e-6f)
        TransformTweens::Rotate(*mover, glm::quatLookAtLH(glm::normalize(look), Vector3(0, 1, 0)), kCanTweenSeconds);
}

void ShowCollectionController::OnFinger(const Vector2& screenPos) {
    if (sprayReticle && !sprayReticle->isPlaying()) sprayReticle->Play();
    if (!sprayReticleRectTransform || !canvasRectTransform) return;
    Vector2 local;
    if (canvasRectTransform->ScreenPointToLocalPoint(screenPos, local))
        UiTweens::AnchorPos(*sprayReticleRectTransform, local, kReticleTweenSeconds);
}

void ShowCollectionController::OnPaintEnd() {
    if (!isSpraying) return;
    if (sprayAudioSource && sprayAudioSource->gameObject().activeInHierarchy()) sprayAudioSource->EndAudioLoop(0);
    if (sprayFoamEffect) sprayFoamEffect->Stop();
    if (sprayReticle && sprayReticle->isPlaying()) sprayReticle->Stop();
    if (paintCan) paintCan->gameObject().SetActive(false);
    isSpraying = false;
}

}  // namespace nf
