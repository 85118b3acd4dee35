#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "collection/HubPaintPhase.h"
#include "collection/PaintPhaseState.h"
#include "data/ShowCollectionSceneData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Button;
class Collection;
struct CollectionData;
class CounterA;
class CustomAudioSource;
class GameObject;
class GemBoard;
class Light;
class MgObject;
class PaintCanScript;
class ParticleSystem;
class RectTransform;
class ShowCollectionModel;
class Slider;
class Text;
class Transform;

// The collection hub ("ShowCollection"), the screen between levels. On activation it advances the daily
// clock, lights the character and daily badges and shows the collection's model with the newest part
// flying in; when that part was the last one it turns into the paint booth 3.5 s later: the player
// sprays the model until its area-weighted cleared share reaches the model's done ratio, which pays
// 150 gems, stores the collection as painted and plays its finale. The next button picks the screen
// after the hub: a rating or coming-soon popup, the chest room, the mysterious gift or the next level.
//
// Data object: a ShowCollectionSceneData; anything else (none included) is its empty form.
class ShowCollectionController final : public Controller, public PaintPhaseState {
    NF_COMPONENT(ShowCollectionController)
public:
    // "ShowCollection" (the lower-case l is part of the name).
    static constexpr const char* SHOWCOlLECTION_SCENE_NAME = ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME;
    static constexpr float kBottomGroupDelaySeconds = 2.0f;
    static constexpr float kPaintLeadInSeconds = 3.5f;

    static inline Ref<ShowCollectionController> instance;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    std::string SceneName() const override { return SHOWCOlLECTION_SCENE_NAME; }
    void OnActive(std::any data) override;
    void OnReFocus() override;
    void Update() override;

    void CheckGameComplete();
    void CheckNewCharacter();
    void ActiveDownGroup();

    void OnButtonNext();
    void OnCollectionButton();
    void OnDailyCollectionButton();
    void OnSelectCharacterButton();
    void OnSettingButton();
    void OnRatingButtonTap();
    // Asks the review prompt for a review on the store page of the build settings (HubNextStep).
    static void RateFiveStar();

    // Plays "get_prize", flies amount / 10 gems of 10 to the gem board (each saved as it lands), saves
    // (GemPayout::Pay).
    void GetGift(int amount);
    void OnCollectionAnimEnd();

    // The paint phase, run by HubPaintPhase on the fields below.
    void SetUpPaint() { m_PaintPhase.SetUp(); }
    void OnPaintBegin() { m_PaintPhase.OnPaintBegin(); }
    void OnPaint(const Vector3& screenPos, const Vector3& hitPos) { m_PaintPhase.OnPaint(screenPos, hitPos); }
    void OnFinger(const Vector2& screenPos) { m_PaintPhase.OnFinger(screenPos); }
    void OnPaintEnd() { m_PaintPhase.OnPaintEnd(); }

    const ShowCollectionSceneData& sceneData() const { return m_SceneData; }
    const std::shared_ptr<const CollectionData>& collectionData() const { return m_CollectionData; }
    bool bottomGroupShown() const;

    Ref<Text> textCollectionName;
    Ref<Text> textCollectionProgress;
    Ref<ShowCollectionModel> showCollectionModel;
    Ref<GameObject> notifyNewCharacterBadge;
    Ref<GameObject> notifyNewDailyCollection;
    Ref<GemBoard> m_GemBoard;
    Ref<Transform> SpawnGemPosition;
    Ref<MgObject> BottomGroup;
    Ref<GameObject> effectOnComplete;
    Ref<GameObject> PaintObject;
    Ref<GameObject> PaintUI;
    Ref<GameObject> tutorialPaint;
    Ref<Transform> paintCan;
    Ref<ParticleSystem> sprayFoamEffect;
    Ref<ParticleSystem> sprayReticle;
    Ref<RectTransform> sprayReticleRectTransform;
    Ref<RectTransform> canvasRectTransform;
    Ref<GameObject> TapReplay;
    Ref<CustomAudioSource> sprayAudioSource;
    Vector3 sprayCanMoveRange{6, 5, 0};
    float sprayCanDistance = 5;
    Ref<Light> m_Light;
    Ref<PaintCanScript> paintCanScript;
    bool isCompleteCollection = false;
    bool isPopUpNextLevelComingSoon = false;
    // The paint phase's progress bar and its whole-percent text.
    Ref<Slider> process;
    Ref<Text> textProcess;
    AssetPath woodFade;
    Ref<Collection> m_Collection;
    // The coverage counters of the model's raw parts.
    std::vector<Ref<CounterA>> part;
    int Collection_id = 0;
    float clearedRatio = 0;
    bool isSpraying = false;
    bool isBonusScene = true;
    float areaSum = 0;

    // The bottom group's buttons, bound at creation.
    Ref<Button> nextButton;
    Ref<Button> collectionButton;
    Ref<Button> dailyCollectionButton;
    Ref<Button> characterButton;
    Ref<Button> settingButton;
    Ref<Button> ratingButton;
    // The replay hint's tap target: replays the finale.
    Ref<Button> replayButton;

private:
    void ShowTexts();
    void UpdateDailyBadge();
    Sequence CoActiveDownGroup();
    // The completion lead-in of both series: the last part lands, then the paint phase is set up.
    Sequence CoOnCompleteCollection();
    Sequence CoOnCollectionAnimEnd();

    ShowCollectionSceneData m_SceneData;
    std::shared_ptr<const CollectionData> m_CollectionData;
    HubPaintPhase m_PaintPhase{*this};
};

}  // namespace nf
