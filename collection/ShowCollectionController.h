#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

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
    static constexpr const char* SHOWCOlLECTION_SCENE_NAME = ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME;
    static constexpr const char* kCollectionSceneName = "Collection";
    static constexpr const char* kCharacterSelectSceneName = "CharacterSelect";
    static constexpr const char* kSettingsSceneName = "Settings";
    static constexpr const char* kOpenChestSceneName = "OpenChest";
    static constexpr const char* kMysteriousGiftSceneName = "MysteriousGift";
    static constexpr const char* kBonusSceneName = "Bonus";
    static constexpr const char* kGameSceneName = "Game";
    static constexpr const char* kRatingPopupKey = "RATING_POPUP";
    static constexpr const char* kDailyBonusKey = "DailyBonus";
    static constexpr const char* kRatingText = "popup.rating";
    static constexpr const char* kComingSoonText = "popup.comingSoon";
    static constexpr float kBottomGroupDelaySeconds = 2.0f;
    static constexpr float kPaintLeadInSeconds = 3.5f;
    static constexpr int kPaintReward = 150;
    static constexpr int kGemsPerFlight = 10;
    static constexpr int kGemScatter = 110;
    static constexpr float kPaintLightIntensity = 0.5f;
    static constexpr float kDoneLightIntensity = 0.9f;
    static constexpr float kLightTweenSeconds = 0.3f;
    static constexpr float kCanTweenSeconds = 0.5f;
    static constexpr float kReticleTweenSeconds = 0.2f;
    static constexpr float kCompleteAbove = 0.99f;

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
    // Asks the review prompt for a review on the store page of the build settings.
    static void RateFiveStar();

    // Plays "get_prize", flies amount / 10 gems of 10 to the gem board (each saved as it lands), saves.
    void GetGift(int amount);
    void OnCollectionAnimEnd();

    // The paint phase.
    void SetUpPaint();
    void OnPaintBegin();
    void OnPaint(const Vector3& screenPos, const Vector3& hitPos);
    void OnFinger(const Vector2& screenPos);
    void OnPaintEnd();
    // The area-weighted cleared share of the counters; 1 when their areas sum to 0 (nothing to paint).
    static float WeightedClearedRatio(const std::vector<Ref<CounterA>>& counters, float areaSum);
    // The can's point in the screen camera's space for a paint point on a W × H screen.
    static Vector3 SprayCanLocalPoint(const Vector3& screenPos, float width, float height, const Vector3& range,
                                      float distance);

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
    Ref<Slider> process;
    Ref<Text> textProcess;
    AssetPath woodFade;
    Ref<Collection> m_Collection;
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
    Sequence CoOnCompletePaint();
    void UpdatePaintProgress();

    ShowCollectionSceneData m_SceneData;
    std::shared_ptr<const CollectionData> m_CollectionData;
};

}  // namespace nf
