/*
 * Runs the hub's paint phase on state kept in the hub controller. SetUp switches to the painting
 * view and collects the counters; UpdateProgress turns their ratios into the slider and percentage
 * and, past the threshold, starts the completion sequence. In between, the paint and finger
 * handlers drive the spray can, its effects and the reticle, through tweens that are redirected as
 * the finger moves.
 */
#include "collection/HubPaintPhase.h"

#include <algorithm>
#include <cmath>

#include "audio/CustomAudioSource.h"
#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "collection/PaintCanScript.h"
#include "collection/ShowCollectionController.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/SawMaterialData.h"
#include "data/User.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightTweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace nf {

void HubPaintPhase::SetUp() {
    ShowCollectionController& hub = m_Hub;
    hub.isPaint = true;
    if (hub.textCollectionName) hub.textCollectionName->SetTextId("");
    if (hub.textCollectionProgress) hub.textCollectionProgress->SetTextId("");
    if (hub.PaintObject) hub.PaintObject->SetActive(true);
    if (hub.PaintUI) hub.PaintUI->SetActive(true);

    const ShowCollectionModel* model = ShowCollectionModel::instance.Get();
    hub.m_Collection.Reset(model ? model->collectionObj.Get() : nullptr);
    hub.part.clear();
    if (Collection* collection = hub.m_Collection.Get()) {
        if (collection->SolidParts) collection->SolidParts->SetActive(true);
        if (collection->TransparentParts) collection->TransparentParts->SetActive(false);
        const std::shared_ptr<const SawMaterialData> materials = hub.collectionData()->GetSawMaterialData();
        if (collection->SidaParts)
            for (CounterA* counter : collection->SidaParts->GetComponentsInChildren<CounterA>(true)) {
                hub.part.emplace_back(counter);
                if (Renderer* renderer = counter->GetComponent<Renderer>(); renderer && materials)
                    renderer->SetSharedMaterial(materials->fadeMaterial);
                // The area was set in the counter's Awake; a part without a mesh adds 0 and so
                // carries no weight in the progress.
                hub.areaSum += counter->area();
            }
    } else {
        Log::Error("ShowCollectionController.SetUpPaint: no collection model to paint");
    }
    if (hub.m_Light)
        LightTweens::Intensity(*hub.m_Light, kPaintLightIntensity, kLightTweenSeconds).SetEase(Ease::InQuad);
}

// Weighs each part by its share of the area: areas 3 and 1 with ratios 0.5 and 1 give 0.75 * 0.5 +
// 0.25 * 1 = 0.625. A counter that no longer exists is skipped.
float HubPaintPhase::WeightedClearedRatio(const std::vector<Ref<CounterA>>& counters, float areaSum) {
    // A model without paint area has nothing left to paint: the phase counts as complete.
    if (!(areaSum > 0)) return 1;
    float sum = 0;
    for (const Ref<CounterA>& counter : counters)
        if (const CounterA* c = counter.Get()) sum += c->area() / areaSum * c->clearedRatio();
    return sum;
}

void HubPaintPhase::UpdateProgress() {
    ShowCollectionController& hub = m_Hub;
    hub.clearedRatio = WeightedClearedRatio(hub.part, hub.areaSum);
    const float doneRatio = hub.m_Collection ? hub.m_Collection->doneRatio() : kFallbackDoneRatio;
    // The bar fills at the collection's done ratio, not at full coverage: 0.3 cleared with a done
    // ratio of 0.6 shows 50. A done ratio of 0 counts as complete at once.
    const float value = doneRatio > 0 ? hub.clearedRatio / doneRatio : 1;
    if (hub.process) hub.process->SetValue(value);
    const float shown = hub.process ? hub.process->value() : std::clamp(value, 0.0f, 1.0f);
    if (hub.textProcess) hub.textProcess->text = std::to_string(static_cast<int>(std::nearbyint(shown * 100)));

    // IsOnWin latches before the sequence starts, so later updates can't start it or grant its
    // gift again.
    if (!hub.IsOnWin && shown > kCompleteAbove) {
        if (hub.process) hub.process->SetValue(1);
        if (hub.textProcess) hub.textProcess->text = "100";
        hub.isPaint = false;
        hub.IsOnWin = true;
        hub.StartSequence(CoOnCompletePaint());
        OnPaintEnd();
    }
}

Sequence HubPaintPhase::CoOnCompletePaint() {
    ShowCollectionController& hub = m_Hub;
    if (hub.textCollectionProgress) hub.textCollectionProgress->SetTextId("");
    hub.GetGift(kPaintReward);
    if (hub.m_Collection && hub.m_Collection->SidaParts) hub.m_Collection->SidaParts->SetActive(false);
    if (hub.PaintObject) hub.PaintObject->SetActive(false);
    if (hub.PaintUI) hub.PaintUI->SetActive(false);
    if (ShowCollectionModel* model = ShowCollectionModel::instance.Get()) hub.StartSequence(model->CoOnMoveComplete());

    co_await Wait(1);

    // The model is looked up again because it may have gone during the wait. Subscribing under the
    // hub ties the handler to the hub's lifetime, which keeps the captured reference valid.
    if (Collection* collection = hub.m_Collection.Get())
        collection->callbackOnAnimEnd.Subscribe(hub, [&hub] { hub.OnCollectionAnimEnd(); });
    if (hub.m_Light)
        LightTweens::Intensity(*hub.m_Light, kDoneLightIntensity, kLightTweenSeconds).SetEase(Ease::OutQuad);
    hub.sceneData().collectionProgress->SetPaintComplete();
    User::Save();
}

// A live tween on the same target is redirected; start runs only when there is none, when it
// drives another object or when Retarget refuses. The test's order matters: core() is read only
// once IsActive has held.
template <class T, class Start>
void HubPaintPhase::Follow(Tween& tween, const Object& target, const T& to, Start start) {
    const bool running = tween.IsActive() && tween.core()->target() == &target;
    if (!running || !tween.Retarget(to)) tween = start();
}

void HubPaintPhase::OnPaintBegin() {
    ShowCollectionController& hub = m_Hub;
    // The flag keeps repeated begins within a stroke from restarting the effect and the sound
    // loop; the can script is still told of each one.
    if (!hub.isSpraying) {
        if (hub.sprayFoamEffect) hub.sprayFoamEffect->Play();
        if (hub.paintCan) hub.paintCan->gameObject().SetActive(true);
        hub.isSpraying = true;
        if (hub.sprayAudioSource) hub.sprayAudioSource->BeginLoopAudio();
    }
    if (hub.paintCanScript) hub.paintCanScript->OnPaintCanBegin();
}

// x spans range.x, centred on 0. For y, v falls from 1 at 40% of the screen height to 0 at 60% and
// stays 0 above; below 40% it goes on rising, to 3 at the bottom edge. With range.y 2, the can's y
// is 0 at 40% and 2 from 60% up. Width and height must not be 0, as both divide.
Vector3 HubPaintPhase::SprayCanLocalPoint(const Vector3& screenPos, float width, float height, const Vector3& range,
                                          float distance) {
    const float u = screenPos.x / width;
    const float v = 1 - std::min((screenPos.y / height - 0.4f) * 5, 1.0f);
    return {u * range.x - range.x * 0.5f, range.y * 0.5f - v * range.y + 1, distance};
}

void HubPaintPhase::OnPaint(const Vector3& screenPos, const Vector3& hitPos) {
    ShowCollectionController& hub = m_Hub;
    if (!hub.paintCan) return;
    Transform* mover = hub.paintCan->parent() ? hub.paintCan->parent() : hub.paintCan.Get();
    const Camera* camera = Camera::main(hub.world());
    if (!camera) return;
    const Screen& screen = Screen::Of(hub.world());
    const Vector3 local = SprayCanLocalPoint(screenPos, static_cast<float>(screen.width()),
                                             static_cast<float>(screen.height()), hub.sprayCanMoveRange,
                                             hub.sprayCanDistance);
    const Vector3 w = camera->transform().TransformPoint(local);
    Follow(m_CanMove, *mover, w, [&] { return TransformTweens::Move(*mover, w, kCanTweenSeconds); });
    // Aimed from the can's destination rather than its present position, so the turn is right on
    // arrival. A near-zero vector is skipped because normalising it gives no usable direction.
    const Vector3 look = hitPos - w;
    if (glm::length(look) > 1e-6f) {
        const Quaternion turn = glm::quatLookAtLH(glm::normalize(look), Vector3(0, 1, 0));
        Follow(m_CanTurn, *mover, turn, [&] { return TransformTweens::Rotate(*mover, turn, kCanTweenSeconds); });
    }
}

void HubPaintPhase::OnFinger(const Vector2& screenPos) {
    ShowCollectionController& hub = m_Hub;
    if (hub.sprayReticle && !hub.sprayReticle->isPlaying()) hub.sprayReticle->Play();
    if (!hub.sprayReticleRectTransform || !hub.canvasRectTransform) return;
    Vector2 local;
    // If the screen point can't be mapped into the canvas, the reticle keeps its current course.
    if (hub.canvasRectTransform->ScreenPointToLocalPoint(screenPos, local))
        Follow(m_ReticleMove, *hub.sprayReticleRectTransform, local, [&] {
            return UiTweens::AnchorPos(*hub.sprayReticleRectTransform, local, kReticleTweenSeconds);
        });
}

void HubPaintPhase::OnPaintEnd() {
    ShowCollectionController& hub = m_Hub;
    // Repeated calls, such as the one from UpdateProgress when no stroke is running, stop here.
    if (!hub.isSpraying) return;
    if (hub.sprayAudioSource && hub.sprayAudioSource->gameObject().activeInHierarchy())
        hub.sprayAudioSource->EndAudioLoop(0);
    if (hub.sprayFoamEffect) hub.sprayFoamEffect->Stop();
    if (hub.sprayReticle && hub.sprayReticle->isPlaying()) hub.sprayReticle->Stop();
    if (hub.paintCan) hub.paintCan->gameObject().SetActive(false);
    hub.isSpraying = false;
}

}  // namespace nf
