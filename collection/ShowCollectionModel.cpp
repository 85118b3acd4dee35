/*
 * Puts one collection model on display and drives its animations. Setup and SetupVipPart both
 * start with InitCollection, which fills collectionData and collectionObj; the colouring and
 * ShowParts steps after it rely on those two fields. ShowParts compares the model with the
 * player's progress and leaves in newPartId the index that AnimFlyPart moves. The finale starts
 * from SetupVipPart, Update or PlayAnim, and the model's end-of-animation callback leads back to
 * the idle turntable. canAnim ties these together: once set, it keeps Update from starting another
 * finale and lets PlayAnim repeat it.
 */
#include "collection/ShowCollectionModel.h"

#include "audio/AudioManager.h"
#include "collection/Collection.h"
#include "collection/PaintPhaseState.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/ReferenceManager.h"
#include "data/SawMaterialData.h"
#include "data/SeriesProgress.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "ui/AutoRotate.h"

namespace nf {

NF_REGISTER_COMPONENT(ShowCollectionModel)

namespace {

// A handle without an object is ignored, so callers can pass optional template fields unchecked.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}

// Child `index` of the group, or null.
GameObject* Child(const Ref<GameObject>& group, int index) {
    GameObject* go = group.Get();
    if (!go || index < 0 || index >= go->transform().childCount()) return nullptr;
    return &go->transform().GetChild(index)->gameObject();
}

// A missing group counts as zero children, so the range checks in Setup and AnimFlyPart need no
// null test of their own.
int ChildCount(const Ref<GameObject>& group) { return group ? group->transform().childCount() : 0; }

// A null material leaves the renderers as the template made them.
void PutMaterial(const Ref<GameObject>& group, const std::shared_ptr<Material>& material) {
    if (!group || !material) return;
    for (MeshRenderer* renderer : group->GetComponentsInChildren<MeshRenderer>()) renderer->SetSharedMaterial(material);
}

}  // namespace

void ShowCollectionModel::Fields(FieldVisitor& v) {
    v.Field("placeAnchor", placeAnchor);
    v.Field("isRotate", isRotate);
    v.Field("m_AutoRotate", m_AutoRotate);
    v.Field("effectOnPartFly", effectOnPartFly);
    v.Field("confettiEffect", confettiEffect);
    v.Field("lightEffect", lightEffect);
    v.Field("TapReplay", TapReplay);
    v.Field("defaultRotateSpeed", defaultRotateSpeed);
}

void ShowCollectionModel::Awake() { instance.Reset(this); }

// collectionData is replaced even when this fails, but collectionObj is set only on success.
// Callers must stop on false, because SetupColor and ShowParts dereference both without a check.
bool ShowCollectionModel::InitCollection(std::shared_ptr<const CollectionData> data) {
    collectionData = std::move(data);
    if (!collectionData) return false;
    const std::shared_ptr<const Template> model = ReferenceManager::GetCollectionModel(*collectionData);
    if (!model) return false;
    // Without a placeAnchor the model hangs from this object's own transform.
    Transform* anchor = placeAnchor ? placeAnchor.Get() : &transform();
    GameObject* placed = Instantiate(*model, anchor, world());
    Collection* collection = placed ? placed->GetComponent<Collection>() : nullptr;
    if (!collection) {
        Log::Error("collection model {} has no Collection on its root", model->path());
        return false;
    }
    collectionObj.Reset(collection);
    collection->callbackOnAnimEnd.Subscribe(*this, [this] { OnCollectionAnimEnd(); });
    return true;
}

void ShowCollectionModel::SetupColor() {
    const std::shared_ptr<const SawMaterialData> materials = collectionData->GetSawMaterialData();
    if (!materials) return;
    PutMaterial(collectionObj->SolidParts, materials->vipMaterial);
    PutMaterial(collectionObj->SidaParts, materials->rawMaterial);
}

// Child i of each group stands for parts_id[i], so the order of the children in the model must
// match the part list.
void ShowCollectionModel::ShowParts(bool withRawParts) {
    const std::shared_ptr<CollectionProgress> progress =
        User::data().GetSeries(collectionData->series_type).GetCollection(collectionData->id);
    const int count = static_cast<int>(collectionData->parts_id.size());
    for (int i = 0; i < count; ++i) {
        const bool has = progress->HasObtainedCollectionPart(collectionData->parts_id[static_cast<std::size_t>(i)]);
        if (withRawParts)
            if (GameObject* raw = Child(collectionObj->SidaParts, i)) raw->SetActive(has);
        if (GameObject* placeholder = Child(collectionObj->TransparentParts, i)) placeholder->SetActive(!has);
        // The newest part is taken to be the one just before the first gap. With parts 1 to 5 and
        // 1, 2 and 3 obtained, the first missing index is 3, so newPartId becomes 2; index 4 is
        // missing too, but the -1 test keeps it from replacing that value.
        if (!has && newPartId == -1) newPartId = i - 1;
    }
    // With five of five parts obtained no gap is found, and the last index, 4, is used.
    if (newPartId == -1) {
        isCompleteCollection = true;
        newPartId = count - 1;
    }
}

void ShowCollectionModel::Setup(std::shared_ptr<const CollectionData> data, bool isFly) {
    if (!InitCollection(std::move(data))) return;
    SetupColor();
    // A shortage is only logged. ShowParts still runs, since Child returns null past the last raw
    // part and those indexes are skipped.
    if (ChildCount(collectionObj->SidaParts) < static_cast<int>(collectionData->parts_id.size()))
        Log::Error("part count not correct {}", collectionData->id);
    ShowParts(true);
    if (isFly) AnimFlyPart();
}

void ShowCollectionModel::SetupVipPart(std::shared_ptr<const CollectionData> data, bool isFly, bool isAnimScene,
                                       bool /*isRotate*/) {
    if (!InitCollection(std::move(data))) return;
    SetupColor();
    SetActive(collectionObj->SolidParts, true);
    SetActive(collectionObj->SidaParts, false);
    // The raw group is hidden as a whole above, so its children are left alone and only the
    // placeholders follow the progress.
    ShowParts(false);
    if (isAnimScene) {
        StartSequence(CoReplay());
        // Update will not start the finale again on this host, and PlayAnim accepts replays from
        // here on.
        canAnim = true;
    }
    if (isFly) AnimFlyPart();
}

void ShowCollectionModel::AnimFlyPart() {
    // Besides skipping a host without a model, this range check guarantees that Child finds the
    // part, which is why the result is used without a null test.
    if (!collectionObj || newPartId < 0 || newPartId >= ChildCount(collectionObj->SidaParts)) return;
    GameObject* part = Child(collectionObj->SidaParts, newPartId);
    part->SetActive(true);
    Transform& t = part->transform();
    t.SetLocalPosition(t.position() + kFlyOffset);
    GameObject* placeholder = Child(collectionObj->TransparentParts, newPartId);
    const Vector3 landing = placeholder ? placeholder->transform().localPosition() : t.localPosition();
    // The completion callback captures handles and not the host, so landing reads no member of
    // this object. SetActive copes with a slot that has no placeholder.
    Ref<GameObject> slot(placeholder);
    Ref<GameObject> landingEffect = effectOnPartFly;
    TransformTweens::LocalMove(t, landing, kFlySeconds).OnComplete([slot, landingEffect] {
        SetActive(slot, false);
        SetActive(landingEffect, true);
        if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(kLandingSfx, kLandingVolume, true, false);
    });
}

Sequence ShowCollectionModel::CoOnMoveComplete() {
    // Copied before the wait, so that nothing after it reads the host, which may not outlive a
    // sequence run on the hub's object.
    const Ref<GameObject> confetti = confettiEffect;
    SetActive(lightEffect, true);
    co_await Wait(kCelebrationDelaySeconds);
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->PlaySfx(kCelebrationSfx, kCelebrationVolume, true, false);
    SetActive(confetti, true);
}

void ShowCollectionModel::Update() {
    PaintPhaseState* hub = PaintPhaseState::Current();
    // While isPaint is set, IsOnWin stays up, so a win raised during painting is kept until the
    // paint phase is over.
    if (!hub || !hub->IsOnWin || canAnim || hub->isPaint) return;
    StartSequence(CoPlayFinale(kTurnToRestSeconds));
    canAnim = true;
    hub->IsOnWin = false;
}

void ShowCollectionModel::PlayAnim() {
    // A call during a running animation is dropped, not queued.
    if (!canAnim || !collectionObj || collectionObj->isAnimating) return;
    StartSequence(CoReplay());
}

void ShowCollectionModel::SetTurntableSpeed(float speed) {
    if (AutoRotate* turntable = m_AutoRotate.Get()) turntable->rotateSpeed = speed;
}

// The turntable is stopped first so that it does not keep turning while the anchor is tweened back
// to zero.
void ShowCollectionModel::TurnToRest() {
    SetTurntableSpeed(0);
    if (Transform* anchor = placeAnchor.Get())
        TransformTweens::LocalRotate(*anchor, {0, 0, 0}, kTurnToRestSeconds, RotateMode::FastBeyond360);
}

Sequence ShowCollectionModel::CoPlayFinale(float delaySeconds) {
    TurnToRest();
    co_await Wait(delaySeconds);
    // The handle is read again after the wait, because the model may have gone in the meantime.
    if (Collection* collection = collectionObj.Get()) collection->ToggleAnimator(true);
}

Sequence ShowCollectionModel::CoReplay() {
    SetActive(TapReplay, false);
    // This wait of 0.2 s is shorter than the 0.7 s turn, so on a replay the animator starts with
    // about 0.5 s of turning left. The finale started by Update waits the full 0.7 s.
    co_await CoPlayFinale(kReplayDelaySeconds);
}

// Reverses TurnToRest's stop and CoReplay's hiding of TapReplay, so the model idles until the next
// replay.
void ShowCollectionModel::OnCollectionAnimEnd() {
    SetTurntableSpeed(defaultRotateSpeed);
    SetActive(TapReplay, true);
}

}  // namespace nf
