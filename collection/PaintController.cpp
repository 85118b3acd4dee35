/*
 * Places a collection model, keeps it spinning and readies its raw parts for painting; OnWin then
 * moves the camera and starts the model's finale. Start fills m_Collection, and if it fails to,
 * CoOnWin does no more than the camera moves.
 */
#include "collection/PaintController.h"

#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/template/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace nf {

NF_REGISTER_COMPONENT(PaintController)

void PaintController::Fields(FieldVisitor& v) {
    v.Field("process", process);
    v.Field("textProcess", textProcess);
    v.Field("camera", camera);
    v.Field("woodFade", woodFade, "Material");
    v.Field("Collection", Collection);
    v.Field("Collection_id", Collection_id);
    v.Field("currentTotalPixel", currentTotalPixel);
    v.Field("IsOnWin", IsOnWin);
}

void PaintController::Start() {
    const std::string path = kModelPath + std::to_string(kModelId);
    GameObject* model = Instantiate(path, nullptr, world());
    if (!model) {
        Log::Error("PaintController: the model {} could not be placed", path);
        return;
    }
    Collection.Reset(model);
    // Each endless loop adds another 180 degrees to the last, and linear easing keeps the speed
    // even, so the spin shows no jump or pause.
    TransformTweens::Rotate(model->transform(), Vector3(0, 180, 0), kSpinSeconds, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // The member named Collection hides the class here, hence the nf:: prefix.
    m_Collection.Reset(model->GetComponent<nf::Collection>());
    if (!m_Collection) {
        Log::Error("PaintController: {} has no Collection component", path);
        return;
    }
    if (m_Collection->SidaParts) m_Collection->SidaParts->SetActive(true);
    if (m_Collection->TransparentParts) m_Collection->TransparentParts->SetActive(false);
    const std::shared_ptr<Material> fade = woodFade.empty() ? nullptr : Resources::Load<Material>(woodFade.path);
    // Passing true also finds counters on inactive objects. Without a fade material the parts keep
    // their own.
    if (m_Collection->SidaParts)
        for (CounterA* counter : m_Collection->SidaParts->GetComponentsInChildren<CounterA>(true)) {
            part.emplace_back(counter);
            if (Renderer* renderer = counter->GetComponent<Renderer>(); renderer && fade) renderer->SetSharedMaterial(fade);
        }
    if (process) process->SetValue(0);
}

void PaintController::OnWin() { StartSequence(CoOnWin()); }

// The waits add up to 1.5 s before the finale; without a camera it starts at once.
Sequence PaintController::CoOnWin() {
    if (camera) {
        TransformTweens::LocalMove(camera->transform(), Vector3(0, 6, -4.5f), 1);
        co_await Wait(1);
        // The camera is tested again because it may have been destroyed during the wait.
        if (camera) TransformTweens::LocalMove(camera->transform(), Vector3(0, 8, -6), 0.5f);
        co_await Wait(0.5f);
    }
    // Covers both a failed Start and a model that went away during the waits.
    if (!m_Collection) co_return;
    if (m_Collection->SidaParts) m_Collection->SidaParts->SetActive(false);
    m_Collection->ToggleAnimator(true);
}

}  // namespace nf
