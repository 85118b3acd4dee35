#pragma once
#include "engine/core/Math.h"

namespace nf {

class CharacterScript;
class ParticleSystem;
class Stage;

// The level's win presentation: the win sound, the explosion on the board, the board and waypoints
// hidden, the cut shape lifted over the laser head and spun about the vertical axis without end, the
// laser character raised. Its tweens run until the screen is unloaded.
class WinSequence {
public:
    static constexpr float kCutObjectRiseSeconds = 2;
    static constexpr float kCutObjectSpinSeconds = 3;
    static constexpr float kCharacterRiseY = 5;
    static constexpr float kCharacterRiseSeconds = 2;
    static constexpr const char* kWinSfx = "winGame";
    static const Vector3 kCutObjectLift;  // from the laser head

    // Any piece may be absent; its steps are skipped.
    WinSequence(Stage* stage, CharacterScript* character, ParticleSystem* explosion, const Vector3& laserHead)
        : m_Stage(stage), m_Character(character), m_Explosion(explosion), m_LaserHead(laserHead) {}

    void Play() const;

private:
    void ShowCutObject() const;

    Stage* m_Stage;
    CharacterScript* m_Character;
    ParticleSystem* m_Explosion;
    Vector3 m_LaserHead;
};

}  // namespace nf
