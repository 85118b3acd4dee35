#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/tween/Tween.h"

namespace nf {

class CounterA;
class ShowCollectionController;

// The hub's paint booth, run on the hub's own fields (they are the scene's): it turns the assembled
// model into the spray layer, moves the can, the mist and the reticle with the player's finger,
// measures the area-weighted cleared share each frame and, once it passes the model's done ratio,
// pays 150 gems, stores the collection as painted and hands the model to its finale.
class HubPaintPhase {
public:
    static constexpr int kPaintReward = 150;
    static constexpr float kPaintLightIntensity = 0.5f;
    static constexpr float kDoneLightIntensity = 0.9f;
    static constexpr float kLightTweenSeconds = 0.3f;
    static constexpr float kCanTweenSeconds = 0.5f;
    static constexpr float kReticleTweenSeconds = 0.2f;
    static constexpr float kCompleteAbove = 0.99f;
    // The done ratio of a hub without a collection model.
    static constexpr float kFallbackDoneRatio = 0.6f;

    explicit HubPaintPhase(ShowCollectionController& hub) : m_Hub(hub) {}

    // Shows the booth, gathers the model's coverage counters with their areas and dims the light.
    void SetUp();
    // The frame's progress; starts the completion once the shown progress passes kCompleteAbove.
    void UpdateProgress();

    void OnPaintBegin();
    void OnPaint(const Vector3& screenPos, const Vector3& hitPos);
    void OnFinger(const Vector2& screenPos);
    void OnPaintEnd();

    // The area-weighted cleared share of the counters; 1 when their areas sum to 0 (nothing to paint).
    static float WeightedClearedRatio(const std::vector<Ref<CounterA>>& counters, float areaSum);
    // The can's point in the screen camera's space for a paint point on a W × H screen.
    static Vector3 SprayCanLocalPoint(const Vector3& screenPos, float width, float height, const Vector3& range,
                                      float distance);

private:
    Sequence CoOnCompletePaint();
    // Turns `tween` toward `to` while it still runs on `target`, else keeps the new tween `start()` makes:
    // following a finger reuses one tween per value instead of starting one every frame.
    template <class T, class Start>
    static void Follow(Tween& tween, const Object& target, const T& to, Start start);

    ShowCollectionController& m_Hub;
    Tween m_CanMove;
    Tween m_CanTurn;
    Tween m_ReticleMove;
};

}  // namespace nf
