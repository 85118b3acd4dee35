/*
 * Runs the hub from activation to the next screen. OnActive resolves the scene data into
 * m_SceneData and m_CollectionData, fills texts, badges and model, then takes one of three routes:
 * buttons at once, buttons after a delay, or the paint booth. While isPaint is set, Update feeds
 * the booth, and OnCollectionAnimEnd brings the buttons back. The button handlers store what the
 * next screen needs in the session or user data and then hand over to the navigator.
 */
#include "collection/ShowCollectionController.h"

#include "audio/CustomAudioSource.h"
#include "collection/CollectionStateSection.h"
#include "collection/HubNextStep.h"
#include "collection/PaintCanScript.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/Collections.h"
#include "data/DailySeriesClock.h"
#include "data/GamePreferences.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/NotificationManager.h"
#include "ui/GemBoard.h"
#include "ui/GemPayout.h"
#include "ui/MgObject.h"

namespace nf {

NF_REGISTER_COMPONENT(ShowCollectionController)

void ShowCollectionController::Fields(FieldVisitor& v) {
    // The model's m_Collection and part, like the scene and collection data, are not visited here:
    // they are run state, not scene settings.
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
    // Both the static instance and the current paint state now point at this hub, replacing an
    // earlier one that may still be alive.
    instance.Reset(this);
    PaintPhaseState::MakeCurrent(*this, *this);
    CollectionStateSection::Register(world());
    // Turns a member function into a click listener registered with this hub as its owner; a
    // button the scene leaves out is skipped.
    const auto bind = [this](const Ref<Button>& button, void (ShowCollectionController::*handler)()) {
        if (button) button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(nextButton, &ShowCollectionController::OnButtonNext);
    bind(collectionButton, &ShowCollectionController::OnCollectionButton);
    bind(dailyCollectionButton, &ShowCollectionController::OnDailyCollectionButton);
    bind(characterButton, &ShowCollectionController::OnSelectCharacterButton);
    bind(settingButton, &ShowCollectionController::OnSettingButton);
    bind(ratingButton, &ShowCollectionController::OnRatingButtonTap);
    // Replay goes straight to the model instead of a hub method, so it needs its own listener. The
    // model is looked up at the tap, not at binding.
    if (replayButton)
        replayButton->onClick.AddListener(*this, [this] {
            if (showCollectionModel) showCollectionModel->PlayAnim();
        });
}

void ShowCollectionController::OnDestroy() {
    // A newer hub may have taken over instance in its Awake before this one is destroyed; without
    // the check its reference would be wiped.
    if (instance.Get() == this) instance.Reset(nullptr);
}

void ShowCollectionController::OnActive(std::any data) {
    Controller::OnActive(data);
    // Has to come before the next line, which reads the flag it may set.
    CheckGameComplete();
    if (isPopUpNextLevelComingSoon) SessionManager::PlayingCollection = UserData::GetMaxStage(SeriesType::Main);

    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    // Data without a progress is replaced too, because the code below dereferences
    // collectionProgress unchecked and so relies on Empty() to supply one.
    const auto* given = std::any_cast<ShowCollectionSceneData>(&data);
    m_SceneData = given && given->collectionProgress ? *given : ShowCollectionSceneData::Empty();

    m_CollectionData = Collections::GetData(m_SceneData.collectionProgress->collection_id,
                                            m_SceneData.collectionProgress->series_type);
    // Falls back to the last collection of the series being played. Only the collection data
    // changes: the progress text and the route chosen below still follow m_SceneData.
    if (!m_CollectionData) {
        Log::Info("collection not exist, displaying last collection");
        m_CollectionData =
            Collections::GetData(UserData::GetMaxStage(SessionManager::PlayingSeries), SessionManager::PlayingSeries);
    }
    // Without data there is no name or model to show, but the bottom group still appears so that
    // the player can leave the screen.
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
        // A completed collection opened without the fly animation is set up through SetupVipPart;
        // any other case goes through Setup, which is told whether the newest part flies in.
        if (progress.HasCompleted() && !m_SceneData.isShowFlyAnim)
            model->SetupVipPart(m_CollectionData, false, true, false);
        else
            model->Setup(m_CollectionData, m_SceneData.isShowFlyAnim);
    }

    // With no fly animation the buttons come at once. With one, a completed but unpainted
    // collection goes to the booth and gets its buttons only from OnCollectionAnimEnd; otherwise
    // they follow after kBottomGroupDelaySeconds.
    if (!m_SceneData.isShowFlyAnim)
        ActiveDownGroup();
    else if (progress.HasCompletedNotPainted())
        StartSequence(CoOnCompleteCollection());
    else
        StartSequence(CoActiveDownGroup());
}

void ShowCollectionController::ShowTexts() {
    // Dereferences m_CollectionData, so callers must have found a collection first.
    if (textCollectionName) textCollectionName->SetTextId(m_CollectionData->NameText());
    if (textCollectionProgress) textCollectionProgress->SetTextId(m_SceneData.collectionProgress->ProgressText());
}

// Judges the series being played, not the collection on show. It only ever sets the flag and never
// clears it, so a later call cannot take back an earlier result.
void ShowCollectionController::CheckGameComplete() {
    UserData& user = User::data();
    const std::shared_ptr<CollectionProgress> cur = user.GetPlayingSeries().GetCurrentCollectionProg();
    const int max = UserData::GetMaxStage(SessionManager::PlayingSeries);
    const std::shared_ptr<CollectionProgress> prog = user.GetCurrentCollectionProgress();
    const bool daily = SessionManager::PlayingSeries == SeriesType::Daily;
    // With a maximum of 20, a main series at collection 20 whose current progress is completed is
    // out of content; a daily series in the same place also needs all main stages completed.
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
    // Called before the badge is checked, so the daily series advances even in a scene without the
    // badge.
    const bool signal = DailySeriesClock::UnlockAndSignal(User::data());
    if (notifyNewDailyCollection) notifyNewDailyCollection->SetActive(signal);
}

void ShowCollectionController::ActiveDownGroup() {
    MgObject* group = BottomGroup.Get();
    if (!group) return;
    group->Show();
    // Showing the group is not enough for its buttons to take taps: its canvas group must block
    // raycasts as well.
    if (CanvasGroup* canvasGroup = group->GetComponent<CanvasGroup>()) canvasGroup->blocksRaycasts = true;
}

// Mirrors ActiveDownGroup: the group counts as shown only when it is active and takes touches. One
// without a CanvasGroup needs only to be active.
bool ShowCollectionController::bottomGroupShown() const {
    const MgObject* group = BottomGroup.Get();
    if (!group || !group->gameObject().activeInHierarchy()) return false;
    const CanvasGroup* canvasGroup = group->GetComponent<CanvasGroup>();
    return !canvasGroup || canvasGroup->blocksRaycasts;
}

Sequence ShowCollectionController::CoActiveDownGroup() {
    co_await Wait(kBottomGroupDelaySeconds);
    // Read again because the answer may have changed during the wait.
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
    // Clearing the flag makes the bonus screen open at most once per hub, even if the animation
    // ends again after a replay.
    if (series == SeriesType::Daily && isBonusScene) {
        ScreenNavigator::Of(world()).Add(SceneNames::Bonus);
        isBonusScene = false;
    }
    // The progress text is asked for anew, since painting may have changed it since activation.
    ShowTexts();
    if (TapReplay) TapReplay->SetActive(true);
    // The only suspension point; it makes this function a coroutine, and everything above runs in
    // one go before it.
    co_await NextFrame();
}

void ShowCollectionController::OnButtonNext() {
    // Checked again at the tap, as progress may have moved on since activation.
    CheckGameComplete();
    HubNextStep::Take(ScreenNavigator::Of(world()), *m_SceneData.collectionProgress, isPopUpNextLevelComingSoon);
}

void ShowCollectionController::RateFiveStar() { HubNextStep::RequestReview(); }

void ShowCollectionController::OnCollectionButton() {
    SessionManager::ViewingSeries = SeriesType::Main;
    ScreenNavigator::Of(world()).Load(SceneNames::Collection);
}

void ShowCollectionController::OnDailyCollectionButton() {
    SessionManager::ViewingSeries = SeriesType::Daily;
    ScreenNavigator::Of(world()).Load(SceneNames::Collection, SeriesType::Daily);
}

void ShowCollectionController::OnSelectCharacterButton() {
    // Cleared on the way out, so the special character no longer counts as new once the player
    // opens the selection.
    User::data().hasNewSpecialCharacter = false;
    ScreenNavigator::Of(world()).Load(SceneNames::CharacterSelect);
}

void ShowCollectionController::OnSettingButton() { ScreenNavigator::Of(world()).Add(SceneNames::Settings); }

void ShowCollectionController::OnRatingButtonTap() { RateFiveStar(); }

void ShowCollectionController::GetGift(int amount) { GemPayout::Pay(amount, SpawnGemPosition.Get(), m_GemBoard.Get()); }

void ShowCollectionController::OnReFocus() {
    // The progress is tested first because the hub may regain focus before OnActive has filled the
    // scene data.
    if (!m_SceneData.collectionProgress || m_SceneData.collectionProgress->series_type != SeriesType::Daily) return;
    const int amount = GamePreferences::DailyBonus();
    if (amount <= 0) return;
    GetGift(amount);
    // Cleared right after paying, so the next return to the hub finds 0 and stops at the check
    // above.
    GamePreferences::ClearDailyBonus();
    StartSequence(CoActiveDownGroup());
}

void ShowCollectionController::Update() {
    // Strokes arrive from PaintObject::LateUpdate, later in the frame, so the progress measured
    // here covers paint laid up to the frame before.
    if (isPaint) m_PaintPhase.UpdateProgress();
}

}  // namespace nf
