#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nf {

class AudioClip;
class AudioSource;
class GameObject;
class Material;
class ParticleSystem;
class Waypoint;
struct Finger;

// Steers the laser head along the stage graph with the one finger on the screen, marks edges to cut as
// done when travelled end to end, and reports the percentage and the win to the level controller.
//
// Drag control: at a waypoint the drag's direction picks the edge; while travelling, dragging back sends
// the head back to the waypoint it left. Easy control: while the finger is held the head runs on,
// taking at each waypoint the edge travelled least. Screen x matches world x, screen y world z.
class PlayerController final : public Behaviour {
    NF_COMPONENT(PlayerController)
public:
    static inline Ref<PlayerController> instance;

    // Touches over UI still fire the laser below this screen height (pixels) while the tutorial shows.
    static constexpr float kTutorialTouchBelowY = 700;
    // The head is on a point when it is closer than this in the board's plane.
    static constexpr float kArrivalDistance = 0.01f;
    static constexpr float kVibrateIntervalSeconds = 0.3f;
    // Pass count from which easy control no longer prefers an edge.
    static constexpr int kEasyControlMaxPasses = 10;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetUpParameter();
    void InputControl();
    void FingerDown();
    void FingerUp();
    // Easy control's choice at a waypoint: the next edge is its least travelled one.
    void EasyControlCaculate();
    void Move();
    void CheckWin();
    void Vibrate();
    // Ends input and hands the win to the level, which plays the win sequence and moves on.
    void Win();

    float speed = 3;
    float speedMax = 5;
    Ref<ParticleSystem> explosion;
    Ref<GameObject> Tutorial;
    bool isPlay = false;
    bool isEasyControl = false;
    int process = 0;
    Ref<AudioSource> audioSource;
    Ref<GameObject> RayObject;
    AssetPath SawSound;
    AssetPath WayPointDone;
    int NextIndexWayPoint = 0;
    int NumEdgeDone = 0;
    int NumEdgeWin = 0;
    bool isWin = false;
    Vector2 prevMouse{0, 0};
    Vector2 rayPosition{0, 0};
    Vector3 move{0, 0, 0};
    Vector3 moveMax{0, 0, 0};
    Vector3 OnNormal{0, 0, 0};
    Vector2 OnNormalMax{0, 0};
    Vector3 destination{0, 0, 0};
    Vector2 wayPoint{0, 0};
    Vector2 vectorMouse{0, 0};
    Ref<Waypoint> currentWaypoint;
    float timerVibrate = 0;
    bool isFingerOverGui = false;
    bool isLaserFiring = false;

private:
    void ChoiceStep();
    void TravelStep(const Finger& finger);
    void ArrivalStep(const Finger& finger);
    bool AcceptsTouchDown(const Finger& finger) const;
    Vector3 HeadPosition() const;
    // The point (x, z) of the board at the laser head's height.
    Vector3 OnBoard(const Vector2& xz) const;

    std::shared_ptr<AudioClip> m_SawClip;
    std::shared_ptr<Material> m_WayPointDoneMaterial;
};

}  // namespace nf
