#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace nf {

class Camera;
class CharacterScript;
class ParticleSystem;
class Stage;

// The level's win presentation: the win sound, the explosion on the board, the board and waypoints
// hidden, the "LEVEL COMPLETE" title, the cut shape lifted into the middle of the view (shrunk if it
// would not fit there while it turns) and spun about the vertical axis without end, the laser character
// raised (to under the shape when a camera frames them). Its tweens run until the screen is unloaded.
class WinSequence {
public:
    static constexpr float kCutObjectRiseSeconds = 2;
    static constexpr float kCutObjectSpinSeconds = 3;
    static constexpr float kCharacterRiseY = 5;
    static constexpr float kCharacterRiseSeconds = 2;
    static constexpr const char* kWinSfx = "winGame";
    // The lifted shape's height over the board, and the point of the view it is held under.
    static constexpr float kCutObjectLiftHeight = 2;
    static constexpr float kHoldViewportX = 0.5f;
    static constexpr float kHoldViewportY = 0.44f;
    // The laser character rises to present the shape from under it.
    static constexpr float kCharacterViewportY = 0.25f;
    // Share of the view's half width the turning shape may take.
    static constexpr float kHoldViewShare = 0.82f;
    static const Vector3 kCutObjectLift;
    // The laser head's mark on the board, hidden with the board.
    static constexpr const char* kHeadShadowName = "Shadow";  // from the laser head, where no camera frames the shape

    // Any piece may be absent; its steps are skipped.
    WinSequence(Stage* stage, CharacterScript* character, ParticleSystem* explosion, const Vector3& laserHead)
        : m_Stage(stage), m_Character(character), m_Explosion(explosion), m_LaserHead(laserHead) {}

    void Play() const;

    // Where the cut shape is held: under the view's hold point at the lift height; without a camera (or
    // with one that does not look down at that height) `fallback`.
    static Vector3 HoldPoint(const Camera* camera, const Vector3& fallback);
    // The point under `viewport` at `height` over the board; nullopt without a camera looking down there.
    static std::optional<Vector3> UnderView(const Camera* camera, const Vector2& viewport, float height);
    // The scale (at most 1) at which a shape reaching `radius` from its pivot, about a vertical axis,
    // stays inside the hold share of the view's width at `point`.
    static float HoldScale(const Camera* camera, const Vector3& point, float radius);

private:
    void ShowCutObject() const;

    Stage* m_Stage;
    CharacterScript* m_Character;
    ParticleSystem* m_Explosion;
    Vector3 m_LaserHead;
};

}  // namespace nf
