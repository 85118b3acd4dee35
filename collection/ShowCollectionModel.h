#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace nf {

class AutoRotate;
class Collection;
class GameObject;
class Transform;
struct CollectionData;

// Hosts one collection model under a turntable anchor: builds it from the collection's template with the
// collection's materials, shows the obtained raw parts and a placeholder for each missing one, flies the
// newest part into its slot, runs the completion celebration and plays (and replays) the finale. Each
// screen that shows a model has its own host; `instance` is the one created last.
//
// After painting, the host starts the finale itself: each frame, when the current hub's IsOnWin is set
// (PaintPhaseState), its paint phase is over and the finale has not run yet, it turns the model back to
// rest and plays it, and clears IsOnWin.
//
// Template fields: "placeAnchor", "isRotate", "m_AutoRotate", "effectOnPartFly", "confettiEffect",
// "lightEffect", "TapReplay", "defaultRotateSpeed".
class ShowCollectionModel final : public Behaviour {
    NF_COMPONENT(ShowCollectionModel)
public:
    static inline Ref<ShowCollectionModel> instance;

    static constexpr Vector3 kFlyOffset{9, 0, -20};
    static constexpr float kFlySeconds = 2.0f;
    static constexpr const char* kLandingSfx = "ting";
    static constexpr float kLandingVolume = 0.3f;
    static constexpr const char* kCelebrationSfx = "goodresult";
    static constexpr float kCelebrationVolume = 0.5f;
    static constexpr float kCelebrationDelaySeconds = 1.0f;
    static constexpr float kTurnToRestSeconds = 0.7f;
    static constexpr float kReplayDelaySeconds = 0.2f;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Progress view: raw parts obtained, placeholders missing; with isFly the newest part flies in.
    void Setup(std::shared_ptr<const CollectionData> data, bool isFly);
    // Finished view: the finished look and the missing parts' placeholders; with isAnimScene the finale
    // plays at once and may be replayed; with isFly the newest part flies in. isRotate has no effect.
    void SetupVipPart(std::shared_ptr<const CollectionData> data, bool isFly, bool isAnimScene, bool isRotate);
    // Flies raw part newPartId from its own position offset by kFlyOffset to its placeholder in 2 s;
    // at landing the placeholder goes, the landing effect shows and "ting" plays.
    void AnimFlyPart();
    // The completion celebration: the light effect now; 1 s later "goodresult" and the confetti. The hub
    // runs it on its own object.
    Sequence CoOnMoveComplete();
    // Replays the finale when it may (canAnim) and is not playing.
    void PlayAnim();

    Ref<Transform> placeAnchor;
    bool isRotate = true;
    Ref<AutoRotate> m_AutoRotate;
    Ref<GameObject> effectOnPartFly;
    Ref<GameObject> confettiEffect;
    Ref<GameObject> lightEffect;
    Ref<GameObject> TapReplay;
    Ref<Collection> collectionObj;
    std::shared_ptr<const CollectionData> collectionData;
    int newPartId = -1;
    bool isCompleteCollection = false;
    bool canAnim = false;
    float defaultRotateSpeed = 0.5f;

private:
    // Places the collection's template under the anchor; false when there is no usable model.
    bool InitCollection(std::shared_ptr<const CollectionData> data);
    void SetupColor();
    // Shows placeholder i while part i is missing (and raw part i while obtained, when withRawParts), and
    // works out newPartId and isCompleteCollection.
    void ShowParts(bool withRawParts);
    void SetTurntableSpeed(float speed);
    void TurnToRest();
    Sequence CoPlayFinale(float delaySeconds);
    Sequence CoReplay();
    void OnCollectionAnimEnd();
};

}  // namespace nf
