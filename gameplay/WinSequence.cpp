/*
 * Starts the win presentation in one pass and leaves the movement to tweens that outlive the call.
 * The cut shape and the character are both placed by casting a ray through a viewport point down
 * to a chosen height, with fixed positions as the fallback. The shape is also measured against the
 * camera's view, and starts to spin only once its rise has ended.
 */
#include "gameplay/WinSequence.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/LevelCompleteTitle.h"
#include "gameplay/Stage.h"

namespace nf {

const Vector3 WinSequence::kCutObjectLift{0, 2, -1.3f};

namespace {

// The farthest a renderer's bounds reach from the vertical axis through `pivot`.
float ReachFromAxis(const GameObject& object, const Vector3& pivot) {
    float reach = 0;
    for (const Renderer* r : object.GetComponentsInChildren<Renderer>(true)) {
        const Bounds b = r->bounds();
        // Taking the farther side on each axis gives the box corner farthest from the pivot:
        // offsets of 3 in x and 4 in z reach 5, enough to cover a full turn.
        const float dx = std::max(std::abs(b.min().x - pivot.x), std::abs(b.max().x - pivot.x));
        const float dz = std::max(std::abs(b.min().z - pivot.z), std::abs(b.max().z - pivot.z));
        reach = std::max(reach, std::sqrt(dx * dx + dz * dz));
    }
    return reach;
}

}  // namespace

void WinSequence::Play() const {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(kWinSfx, 1, true, false);

    if (m_Explosion) {
        // Moved before it is switched on, so it does not first appear at its old position.
        if (m_Stage && m_Stage->Ground) m_Explosion->transform().SetPosition(m_Stage->Ground->transform().position());
        m_Explosion->gameObject().SetActive(true);
    }
    if (m_Stage) {
        if (m_Stage->Ground) m_Stage->Ground->SetActive(false);
        if (m_Stage->WayPoint) m_Stage->WayPoint->SetActive(false);
        if (m_Stage->CutObject) m_Stage->CutObject->SetActive(true);
        if (LevelCompleteTitle* title = m_Stage->world().FindObjectOfType<LevelCompleteTitle>(true)) title->Show();
    }
    if (m_Character) {
        m_Character->StopLaserAndClear();
        if (const Transform* head = m_Character->transform().parent())
            if (Transform* shadow = head->Find(kHeadShadowName)) shadow->gameObject().SetActive(false);
    }
    ShowCutObject();
    if (m_Character) {
        Transform& character = m_Character->transform();
        const Camera* camera = m_Stage ? Camera::main(m_Stage->world()) : nullptr;
        // Without a usable view point the character keeps its x and z and only rises.
        if (const std::optional<Vector3> under = UnderView(camera, Vector2(kHoldViewportX, kCharacterViewportY), kCharacterRiseY))
            TransformTweens::Move(character, *under, kCharacterRiseSeconds).SetEase(Ease::OutQuad);
        else
            TransformTweens::MoveY(character, kCharacterRiseY, kCharacterRiseSeconds);
    }
}

std::optional<Vector3> WinSequence::UnderView(const Camera* camera, const Vector2& viewport, float height) {
    if (!camera) return std::nullopt;
    const Ray ray = camera->ViewportPointToRay(viewport);
    const float down = ray.origin.y - height;
    // A level or rising ray never meets the height below, and a nearly level one would meet it
    // very far away. Written as a negation, the test also rejects a NaN direction.
    if (!(ray.direction.y < -1e-4f) || down <= 0) return std::nullopt;
    // From y = 12 to height 2 with direction y = -0.5, the ray travels 10 / 0.5 = 20 units.
    return ray.origin + ray.direction * (down / -ray.direction.y);
}

Vector3 WinSequence::HoldPoint(const Camera* camera, const Vector3& fallback) {
    return UnderView(camera, Vector2(kHoldViewportX, kHoldViewportY), kCutObjectLiftHeight).value_or(fallback);
}

float WinSequence::HoldScale(const Camera* camera, const Vector3& point, float radius) {
    if (!camera || camera->orthographic() || radius <= 0) return 1;
    // Depth is taken along the view direction, not as straight distance, because the visible width
    // and height grow with it.
    const float depth = glm::dot(point - camera->transform().position(), camera->transform().forward());
    if (depth <= 0) return 1;
    const float halfHeight = depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * camera->aspect();
    // A 60 degree view at depth 10 has half height 5.77; at aspect 0.5 its half width is 2.89, and
    // 0.82 of that is 2.37. A radius of 3 then scales to 0.79, while a radius of 2 stays at 1.
    return std::min(1.0f, kHoldViewShare * std::min(halfWidth, halfHeight) / radius);
}

void WinSequence::ShowCutObject() const {
    if (!m_Stage || !m_Stage->CutObject) return;
    GameObject& piece = *m_Stage->CutObject;
    Transform& cut = piece.transform();
    const Camera* camera = Camera::main(m_Stage->world());
    const Vector3 hold = HoldPoint(camera, m_LaserHead + kCutObjectLift);
    // Measured before the tweens start, at the current size and about the pivot it will turn on;
    // the result is therefore a factor on the present local scale.
    const float scale = HoldScale(camera, hold, ReachFromAxis(piece, cut.position()));
    if (scale < 1)
        TransformTweens::Scale(cut, cut.localScale() * scale, kCutObjectRiseSeconds).SetEase(Ease::OutQuad);
    TransformTweens::Move(cut, hold, kCutObjectRiseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([spinning = Ref<Transform>(&cut)] {
            // The shape may be gone by the time the rise ends.
            if (!spinning) return;
            // Each loop adds a further half turn to the last angle, so the shape turns steadily
            // one way, a full turn every 6 seconds.
            TransformTweens::Rotate(*spinning, Vector3(0, 180, 0), kCutObjectSpinSeconds, RotateMode::FastBeyond360)
                .SetEase(Ease::Linear)
                .SetLoops(TweenCore::kEndless, LoopType::Incremental);
        });
}

}  // namespace nf
