/*
 * Drives the laser head from one-finger input, frame by frame. Until the win, Update calls
 * InputControl, which turns a touch into firing, lets ChoiceStep or TravelStep set destination,
 * and then has Move take the head towards it. TravelStep hands a finished edge to ArrivalStep,
 * which counts it, advances currentWaypoint and may reach Win through CheckWin. The steps share
 * wayPoint, the board position of currentWaypoint, and NextIndexWayPoint, an index into that
 * waypoint's adj and edge lists. Input is ignored while isPlay is false; Start sets it and puts
 * the head on the first waypoint.
 */
#include "gameplay/PlayerController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/ControlModePreference.h"
#include "gameplay/Edge.h"
#include "gameplay/GameController.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"
#include "platform/Platform.h"

namespace nf {

NF_REGISTER_COMPONENT(PlayerController)

namespace {

// U × (V·U)/(U·U): the part of V along U; zero when U is zero.
Vector3 Project(const Vector3& v, const Vector3& u) {
    const float uu = glm::dot(u, u);
    return uu == 0 ? Vector3(0) : u * (glm::dot(v, u) / uu);
}

Vector2 BoardPoint(const Transform& t) {
    const Vector3 p = t.position();
    return {p.x, p.z};
}

Vector3 InBoardPlane(const Vector2& v) { return {v.x, 0, v.y}; }

CharacterScript* PlacedCharacter() {
    GameController* level = GameController::instance.Get();
    return level ? level->Character.Get() : nullptr;
}

}  // namespace

void PlayerController::Fields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("speedMax", speedMax);
    v.Field("explosion", explosion);
    v.Field("Tutorial", Tutorial);
    v.Field("isPlay", isPlay);
    v.Field("isEasyControl", isEasyControl);
    v.Field("process", process);
    v.Field("audioSource", audioSource);
    v.Field("RayObject", RayObject);
    v.Field("SawSound", SawSound, "AudioClip");
    v.Field("WayPointDone", WayPointDone, "Material");
    v.Field("NextIndexWayPoint", NextIndexWayPoint);
    v.Field("NumEdgeDone", NumEdgeDone);
    v.Field("NumEdgeWin", NumEdgeWin);
    v.Field("isWin", isWin);
    v.Field("prevMouse", prevMouse);
    v.Field("rayPosition", rayPosition);
    v.Field("move", move);
    v.Field("moveMax", moveMax);
    v.Field("OnNormal", OnNormal);
    v.Field("OnNormalMax", OnNormalMax);
    v.Field("destination", destination);
    v.Field("wayPoint", wayPoint);
    v.Field("vectorMouse", vectorMouse);
    v.Field("currentWaypoint", currentWaypoint);
    v.Field("timerVibrate", timerVibrate);
    v.Field("isFingerOverGui", isFingerOverGui);
    v.Field("isLaserFiring", isLaserFiring);
}

void PlayerController::Awake() {
    instance.Reset(this);
    audioSource.Reset(GetComponent<AudioSource>());
}

void PlayerController::Start() {
    if (!SawSound.empty()) m_SawClip = Resources::Load<AudioClip>(SawSound.path);
    if (!WayPointDone.empty()) m_WayPointDoneMaterial = Resources::Load<Material>(WayPointDone.path);
    isPlay = true;
    // Comes after the loads above because SetUpParameter gives m_SawClip to the audio source.
    SetUpParameter();
}

void PlayerController::SetUpParameter() {
    Stage* stage = GameController::PlacedStage();
    if (stage && stage->WayPointBegin) {
        Transform& begin = *stage->WayPointBegin;
        currentWaypoint.Reset(begin.GetComponent<Waypoint>());
        wayPoint = BoardPoint(begin);
        if (RayObject) RayObject->transform().SetPosition(OnBoard(wayPoint));
    }
    // The head rests where it starts until a direction is picked.
    destination = HeadPosition();
    if (audioSource && m_SawClip) audioSource->SetClip(m_SawClip);
    isEasyControl = ControlModePreference::IsEasyControl();
}

void PlayerController::Update() {
    if (isWin) {
        if (audioSource) audioSource->Stop();
    } else {
        InputControl();
    }

    GameController* level = GameController::instance.Get();
    const Input* input = world().GetSystem<Input>();
    // The timer keeps its value between touches: a touch of 0.2 s followed by one of 0.15 s passes
    // the 0.3 s interval and vibrates during the second.
    if (level && level->isVibrate && input && input->touchCount() > 0 && !isWin && isPlay) {
        timerVibrate += world().time().deltaTime;
        if (timerVibrate > kVibrateIntervalSeconds) {
            Vibrate();
            timerVibrate = 0;
        }
    }
}

void PlayerController::InputControl() {
    if (!isPlay) return;
    const Input* input = world().GetSystem<Input>();
    // Exactly one finger steers. With a second finger down the head stands still, as Move is
    // reached only further down.
    if (!input || input->fingers().size() != 1) return;
    const Finger finger = input->fingers().front();

    isFingerOverGui = finger.overUi;
    if (finger.pressedThisFrame && AcceptsTouchDown(finger)) {
        // The anchor from which the drag is measured until the next arrival moves it.
        prevMouse = finger.screenPosition;
        FingerDown();
    }

    if (currentWaypoint && isLaserFiring && RayObject) {
        rayPosition = BoardPoint(RayObject->transform());
        // Anchor minus finger, so the vector points against the drag: pressed at (100, 100) and
        // moved to (150, 100), it is (-50, 0). The sign tests in ChoiceStep and TravelStep depend
        // on this.
        vectorMouse = prevMouse - finger.screenPosition;
        // wayPoint is the last waypoint reached, so drag control may pick a new edge only while
        // the head is on it. Easy control skips the choice, as ArrivalStep has already made it.
        if (!isEasyControl && glm::distance(rayPosition, wayPoint) < kArrivalDistance)
            ChoiceStep();
        else
            TravelStep(finger);
        Move();
    }

    // Handled last, so the frame of the release still moves the head and can still complete an
    // edge.
    if (finger.releasedThisFrame) FingerUp();
}

bool PlayerController::AcceptsTouchDown(const Finger& finger) const {
    if (!finger.overUi) return true;
    return Tutorial && Tutorial->activeInHierarchy() && finger.screenPosition.y < kTutorialTouchBelowY;
}

// Projects the drag onto each neighbour's direction and takes the longest projection that points
// the right way. For a drag of 50 to the right, drag.x is -50: a neighbour on the right has u.x >
// 0, so the product is negative and it qualifies, while one on the left gives a positive product
// and is passed over. With no drag every size is 0, nothing beats best, and the previous
// destination stands.
void PlayerController::ChoiceStep() {
    const Waypoint& at = *currentWaypoint;
    const Vector3 drag = InBoardPlane(vectorMouse);
    float best = 0;
    for (std::size_t i = 0; i < at.adj.size(); ++i) {
        const Waypoint* neighbour = at.adj[i].Get();
        if (!neighbour) continue;
        const Vector2 n = BoardPoint(neighbour->transform());
        const Vector2 u = n - wayPoint;
        OnNormal = Vector3(u.x, u.y, 0);
        move = Project(drag, InBoardPlane(u));
        // A finished edge counts half, so unfinished ones win unclear drags: a drag of 50 straight
        // along a finished edge scores 25, while an open edge 45 degrees off scores about 35 and
        // is taken.
        if (i < at.edge.size() && at.edge[i] && at.edge[i]->isEdgeDone) move *= 0.5f;
        const float size = glm::length(move);
        if (size > best && move.x * u.x <= 0 && move.z * u.y <= 0) {
            best = size;
            NextIndexWayPoint = static_cast<int>(i);
            destination = OnBoard(n);
        }
    }
}

void PlayerController::TravelStep(const Finger& finger) {
    const Waypoint& at = *currentWaypoint;
    // The shorter list sets the limit, so an index that passes the checks below is valid in both
    // adj and edge; ArrivalStep relies on that.
    const auto count = static_cast<int>(std::min(at.adj.size(), at.edge.size()));
    // An index kept from the previous waypoint (a switch to easy control while resting) is re-chosen here.
    if (NextIndexWayPoint < 0 || NextIndexWayPoint >= count) EasyControlCaculate();
    // Still out of range when the waypoint has no neighbours, as the choice then falls back to 0;
    // destination is left as it was.
    if (NextIndexWayPoint < 0 || NextIndexWayPoint >= count) return;
    const Waypoint* far = at.adj[static_cast<std::size_t>(NextIndexWayPoint)].Get();
    if (!far) return;

    const Vector2 n = BoardPoint(far->transform());
    const Vector2 u = n - wayPoint;
    OnNormalMax = u;
    moveMax = Project(InBoardPlane(vectorMouse), InBoardPlane(u));
    // As vectorMouse points against the drag, a positive product means the finger pulls back. With
    // u = (2, 0) and the finger 30 to the left of the anchor, moveMax.x is 30 and 2 * 30 > 0, so
    // the head returns.
    const bool dragsBack = u.x * moveMax.x > 0 || u.y * moveMax.z > 0;
    destination = !isEasyControl && dragsBack ? OnBoard(wayPoint) : OnBoard(n);
    // rayPosition was read before this frame's Move, so an arrival is noticed one frame after the
    // head gets there.
    if (glm::distance(rayPosition, n) < kArrivalDistance) ArrivalStep(finger);
}

// Closes the edge just travelled and makes its far end the current waypoint. The index must
// already be checked against both lists, as TravelStep does. Moving the anchor to the finger makes
// the next choice depend on the drag from here on.
void PlayerController::ArrivalStep(const Finger& finger) {
    prevMouse = finger.screenPosition;
    Waypoint& left = *currentWaypoint;
    const auto index = static_cast<std::size_t>(NextIndexWayPoint);
    if (Edge* e = left.edge[index].Get()) {
        // Counts every full pass, also over finished edges, because easy control compares these
        // counts.
        ++e->passCount;
        if (e->isEdgeWin && !e->isEdgeDone) {
            e->isEdgeDone = true;
            ++NumEdgeDone;
            // Must follow the increment and precede the report: it works out process from
            // NumEdgeDone, and ProcessUpdate then passes the new value on. On the last edge OnWin
            // therefore runs before ProcessUpdate.
            CheckWin();
            if (GameController* level = GameController::instance.Get()) level->ProcessUpdate(process);
        }
    }
    // Tests the waypoint being left, not the one reached. Empty entries and edges that need no cut
    // do not hold it back.
    const bool allCut = std::all_of(left.edge.begin(), left.edge.end(),
                                    [](const Ref<Edge>& e) { return !e || !e->isEdgeWin || e->isEdgeDone; });
    if (allCut && m_WayPointDoneMaterial)
        if (auto* renderer = left.GetComponent<Renderer>()) renderer->SetSharedMaterial(m_WayPointDoneMaterial);

    currentWaypoint = left.adj[index];
    if (currentWaypoint) wayPoint = BoardPoint(currentWaypoint->transform());
    if (isEasyControl) EasyControlCaculate();
}

// Picks the edge with the fewest passes; the strict comparison keeps the earliest on a tie, so
// counts 2, 1, 1 give index 1. When all edges have 10 passes or more, or there are none, the
// result is 0, which TravelStep checks before use.
void PlayerController::EasyControlCaculate() {
    if (!currentWaypoint) return;
    int chosen = 0;
    int fewest = kEasyControlMaxPasses;
    const auto& edges = currentWaypoint->edge;
    for (std::size_t i = 0; i < currentWaypoint->adj.size() && i < edges.size(); ++i) {
        if (edges[i] && edges[i]->passCount < fewest) {
            chosen = static_cast<int>(i);
            fewest = edges[i]->passCount;
        }
    }
    NextIndexWayPoint = chosen;
}

void PlayerController::Move() {
    if (!RayObject) return;
    Transform& head = RayObject->transform();
    const Vector3 from = head.position();
    const Vector3 toward = destination - from;
    const float distance = glm::length(toward);
    // Speed times frame time keeps the pace independent of the frame rate. At speed 3 and 0.02 s
    // the step is 0.06: a head 0.6 away covers a tenth of the way, and one 0.05 away lands exactly
    // on the target instead of overshooting.
    const float step = speed * world().time().deltaTime;
    if (distance <= step)
        head.SetPosition(destination);
    else if (step > 0)
        head.SetPosition(from + toward * (step / distance));
}

void PlayerController::FingerDown() {
    GameController* level = GameController::instance.Get();
    if (level && level->IsSound && audioSource) audioSource->Play();
    if (CharacterScript* character = PlacedCharacter()) character->StartLaser();
    isLaserFiring = true;
}

void PlayerController::FingerUp() {
    if (audioSource) audioSource->Stop();
    if (CharacterScript* character = PlacedCharacter()) character->StopLaser();
    isFingerOverGui = false;
    isLaserFiring = false;
}

void PlayerController::CheckWin() {
    Stage* stage = GameController::PlacedStage();
    if (!stage) return;
    NumEdgeWin = static_cast<int>(std::count_if(stage->m_Edges.begin(), stage->m_Edges.end(),
                                                [](const Ref<Edge>& e) { return e && e->isEdgeWin; }));
    // Guards the division below and keeps a stage with nothing to cut from counting as won.
    if (NumEdgeWin <= 0) return;
    // Integer division rounds down: with three edges to cut the values are 33, 66 and 100, so 100
    // appears only when all are done.
    process = NumEdgeDone * 100 / NumEdgeWin;
    if (NumEdgeDone >= NumEdgeWin) Win();
}

void PlayerController::Vibrate() { Platform::Vibration().Vibrate(); }

void PlayerController::Win() {
    // Set before the level is told, so later updates stop the sound and take no more input; the
    // current frame's arrival and move still finish.
    isWin = true;
    if (GameController* level = GameController::instance.Get()) level->OnWin(explosion.Get(), HeadPosition());
}

Vector3 PlayerController::HeadPosition() const {
    return RayObject ? RayObject->transform().position() : transform().position();
}

// Keeping the head's own height means Move never lifts or lowers it on the way to a waypoint.
Vector3 PlayerController::OnBoard(const Vector2& xz) const { return {xz.x, HeadPosition().y, xz.y}; }

}  // namespace nf
