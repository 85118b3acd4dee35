/*
 * Starts the whole win presentation in one call: the sound, explosion and board changes happen at
 * once, while the cut shape's lift and the character's rise run on as tweens. ShowCutObject chains
 * the spin to the end of the lift, so the shape turns only once it has arrived.
 */
#include "gameplay/WinSequence.h"

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/Stage.h"

namespace nf {

const Vector3 WinSequence::kCutObjectLift{0, 2, -1.3f};

void WinSequence::Play() const {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(kWinSfx, 1, true, false);

    if (m_Explosion) {
        // Moved before activation, so the effect is already in place when it is switched on.
        if (m_Stage && m_Stage->Ground) m_Explosion->transform().SetPosition(m_Stage->Ground->transform().position());
        m_Explosion->gameObject().SetActive(true);
    }
    if (m_Stage) {
        if (m_Stage->Ground) m_Stage->Ground->SetActive(false);
        if (m_Stage->WayPoint) m_Stage->WayPoint->SetActive(false);
        if (m_Stage->CutObject) m_Stage->CutObject->SetActive(true);
    }
    if (m_Character) m_Character->StopLaserAndClear();
    ShowCutObject();
    if (m_Character) TransformTweens::MoveY(m_Character->transform(), kCharacterRiseY, kCharacterRiseSeconds);
}

void WinSequence::ShowCutObject() const {
    if (!m_Stage || !m_Stage->CutObject) return;
    Transform& cut = m_Stage->CutObject->transform();
    // A laser head at (1, 0, 3) gives the target (1, 2, 1.7).
    TransformTweens::Move(cut, m_LaserHead + kCutObjectLift, kCutObjectRiseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([spinning = Ref<Transform>(&cut)] {
            if (!spinning) return;
            // Each loop adds 180 degrees to where the last one ended, so a full turn takes two
            // loops, or 6 seconds.
            TransformTweens::Rotate(*spinning, Vector3(0, 180, 0), kCutObjectSpinSeconds, RotateMode::FastBeyond360)
                .SetEase(Ease::Linear)
                .SetLoops(TweenCore::kEndless, LoopType::Incremental);
        });
}

}  // namespace nf
