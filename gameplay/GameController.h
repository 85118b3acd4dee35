#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/SceneNames.h"
#include "data/SeriesType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Button;
class CharacterScript;
class CollectionProgress;
class DecalPainter;
class DrawEdge;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Stage;
class Template;
class Text;
class Toggle;

// The Game screen. On activation it picks the collection and stage to play, places the stage template
// and the player's laser character, prepares the HUD and hides the load shield after a short warm-up;
// during play it takes key pick-ups and progress reports; after the win it records the part, saves,
// and 1.5 s later loads the collection hub.
//
// Data object: none (the playing series' current collection) or a std::shared_ptr<CollectionProgress>
// (play that collection). The key icon template (keyUiPrefab) is placed under the screen's canvas with
// its anchored position set to the key's screen point in canvas units, so it is anchored bottom-left.
class GameController final : public Controller {
    NF_COMPONENT(GameController)
public:
    static constexpr const char* GAME_SCENE_NAME = SceneNames::Game;
    static constexpr const char* kKeySfx = "key_ting";
    static constexpr float kProgressTweenSeconds = 0.25f;
    static constexpr float kKeyFlySeconds = 1.0f;
    static constexpr float kWarmUpSeconds = 0.2f;
    static constexpr float kWinToHubSeconds = 1.5f;

    static inline Ref<GameController> instance;

    // The stage placed by the live level controller; none without either.
    static Stage* PlacedStage();

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    std::string SceneName() const override { return GAME_SCENE_NAME; }
    void OnActive(std::any data) override;

    // Throws LevelSetupError when the stage template, the character model or the laser head is missing,
    // after setting up what the pieces found allow and before the mode toggle.
    void Init();
    void OnButtonSettings();
    void OnCollectKey(GameObject& keyObj);
    void SetKeyOn(int keyId, bool isOn);
    // Shows the percentage (0-100) of edges to cut that are done.
    void ProcessUpdate(int process);
    void SetUpColor();
    void OnResumeGame();
    // Plays the win sequence (the explosion and the laser head's position come from the laser
    // controller), then records the part and leaves for the hub when a collection is being played.
    void OnWin(ParticleSystem* explosion, const Vector3& laserHead);
    void OnToggleMode();

    const std::shared_ptr<CollectionProgress>& collectionProgress() const { return m_CollectionProgress; }

    Ref<Text> textLevel;
    AssetPath keyUiPrefab;
    std::vector<Ref<Image>> keys;
    // The HUD's progress bar and its percentage text: the share of edges to cut that are done.
    Ref<Slider> ProcessSlider;
    Ref<Text> ProcessText;
    Ref<GameObject> LoadShield;
    Ref<Toggle> ToggleMode;
    Ref<Stage> stage;
    Ref<CharacterScript> Character;
    // The level number shown ("LEVEL n") and the collection part this level awards.
    int m_StageId = 0;
    int m_PartId = 0;
    bool isVibrate = false;
    Ref<DrawEdge> drawEdge;
    bool IsSound = false;
    Ref<DecalPainter> paint;
    AssetPath wood;
    AssetPath metal;
    AssetPath gold;
    AssetPath woodTexture;
    int displayProcessValue = 0;
    SeriesType debugSeries = SeriesType::Daily;
    int debugCollectionId = -1;
    // The settings button; its click opens the settings screen.
    Ref<Button> settingsButton;

private:
    void PlaceStage(const Template& stagePrefab);
    void PlaceCharacter(const Template& characterModel, GameObject& characterParent);
    Sequence CoPreloadGame();
    Sequence NextLevel();

    std::shared_ptr<CollectionProgress> m_CollectionProgress;
};

}  // namespace nf
