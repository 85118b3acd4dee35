#include "screens/CollectionThumbnailDisplay.h"

#include <algorithm>
#include <cmath>

#include "collection/Collection.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "screens/CollectionController.h"

namespace nf {

NF_REGISTER_COMPONENT(CollectionThumbnailDisplay)

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}
}  // namespace

void CollectionThumbnailDisplay::Fields(FieldVisitor& v) {
    v.Field("modelAnchor", modelAnchor);
    v.Field("showCollectionModel", showCollectionModel);
    v.Field("textName", textName);
    v.Field("textProgress", textProgress);
    v.Field("m_Button", m_Button);
    v.Field("studio", studio);
    v.Field("thumbnailCamera", thumbnailCamera);
    v.Field("thumbnail", thumbnail);
    v.Field("lockedLook", lockedLook);
    v.Field("openLook", openLook);
    v.Field("completedBadge", completedBadge);
    v.Field("thumbnailSize", thumbnailSize);
    v.Field("studioSpacing", studioSpacing);
}

void CollectionThumbnailDisplay::Awake() {
    if (m_Button) m_Button->onClick.AddListener(*this, [this] { OnClick(); });
}

void CollectionThumbnailDisplay::PlaceStudio(Transform& studios, int position) {
    GameObject* own = studio.Get();
    if (!own) return;
    own->transform().SetParent(&studios, false);
    own->transform().SetLocalPosition({studioSpacing * static_cast<float>(position), 0, 0});
}

void CollectionThumbnailDisplay::OnDestroy() {
    // A studio moved out of the card goes with it.
    if (GameObject* own = studio.Get(); own && !own->transform().IsChildOf(&transform())) world().Destroy(own);
}

void CollectionThumbnailDisplay::Setup(const std::shared_ptr<CollectionProgress>& data, int dayNumber) {
    m_Data = data;
    if (!m_Data) return;
    if (textProgress) textProgress->SetTextId(m_Data->ProgressText());
    m_CollectionData = Collections::GetData(m_Data->collection_id, m_Data->series_type);
    bool closed = false;
    if (m_Data->series_type == SeriesType::Daily) {
        closed = m_Data->collection_id > User::data().available_daily_collection;
        if (closed && textName) textName->SetTextId("collection.day", {std::to_string(dayNumber)});
    } else {
        closed = m_Data->GetObtainedPartCount() == 0;
    }
    if (closed || !m_CollectionData)
        SetClose();
    else
        SetOpen();
}

void CollectionThumbnailDisplay::SetClose() {
    m_Locked = true;
    if (m_Button) m_Button->SetInteractable(false);
}

void CollectionThumbnailDisplay::SetOpen() {
    m_Locked = false;
    if (textName) textName->SetTextId(m_CollectionData->NameText());
    SetActive(lockedLook, false);
    SetActive(openLook, true);
    const bool completed = m_Data->HasCompleted();
    SetActive(completedBadge, completed);
    SetActive(studio, true);
    if (ShowCollectionModel* host = showCollectionModel.Get()) {
        if (completed)
            host->SetupVipPart(m_CollectionData, false, false, true);
        else
            host->Setup(m_CollectionData, false);
    }
    // A card's toy is only looked at: its paint layers never start.
    if (const ShowCollectionModel* host = showCollectionModel.Get(); host && host->collectionObj)
        for (PaintableTexture* layer : host->collectionObj->gameObject().GetComponentsInChildren<PaintableTexture>(true))
            layer->SetEnabled(false);
    FrameToy();
    m_Picture = RenderTexture::CameraTarget(thumbnailSize, thumbnailSize);
    m_Picture->name = "Card " + std::to_string(m_CollectionData->id);
    m_Picture->wrapMode = TextureWrapMode::Clamp;
    m_DrawsAtSetup = m_Picture->drawCount();
    if (Camera* camera = thumbnailCamera.Get()) camera->targetTexture = m_Picture;
    if (RawImage* picture = thumbnail.Get()) picture->texture = m_Picture;
}

void CollectionThumbnailDisplay::FrameToy() {
    Camera* camera = thumbnailCamera.Get();
    const ShowCollectionModel* host = showCollectionModel.Get();
    const Collection* toy = host ? host->collectionObj.Get() : nullptr;
    if (!camera || !toy) return;
    // Every part, built or not, so the toy sits the same way in the card as it grows.
    bool any = false;
    Bounds all;
    for (const MeshRenderer* renderer : toy->gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds b = renderer->bounds();
        if (!any) {
            all = b;
            any = true;
        } else {
            all.Encapsulate(b);
        }
    }
    if (!any) return;
    const Vector3 centre = all.center;
    const float radius = std::max(0.01f, glm::length(all.extents));
    const float halfView = glm::radians(camera->fieldOfView * 0.5f);
    const float distance = radius / (kFrameFill * std::sin(halfView));
    const float elevation = glm::radians(kCameraElevationDegrees);
    Transform& eye = camera->transform();
    eye.SetPosition(centre + Vector3(0, std::sin(elevation), -std::cos(elevation)) * distance);
    eye.LookAt(centre);
    camera->nearClipPlane = std::max(0.05f, distance - radius * 1.5f);
    camera->farClipPlane = distance + radius * 1.5f;
}

bool CollectionThumbnailDisplay::waitingForPicture() const {
    const GameObject* own = studio.Get();
    return own && own->activeSelf() && m_Picture && m_Picture->drawCount() == m_DrawsAtSetup;
}

void CollectionThumbnailDisplay::LateUpdate() {
    // Once drawn, the picture stays: the studio costs nothing more.
    GameObject* own = studio.Get();
    if (own && own->activeSelf() && m_Picture && m_Picture->drawCount() != m_DrawsAtSetup) own->SetActive(false);
}

void CollectionThumbnailDisplay::OnClick() {
    if (m_Locked || !m_CollectionData) return;
    if (CollectionController* browser = world().FindObjectOfType<CollectionController>())
        browser->OnItemClick(m_CollectionData);
}

}  // namespace nf
