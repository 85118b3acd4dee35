/*
 * Renders a card's toy through the card's own camera into a texture and shows that in place of a
 * live model. Setup picks the closed or open state, and an open card begins without a picture.
 * LateUpdate then moves it on: it stages the toy near the screen, remakes the picture if the size
 * changes before the drawing, and releases the toy after it. The stage reached is held by
 * m_Picture and the studio's active flag together, so code changing one must keep the other in
 * step.
 */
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
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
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
    // Studios line up along x: with a spacing of 100, position 3 stands at x = 300.
    own->transform().SetLocalPosition({studioSpacing * static_cast<float>(position), 0, 0});
}

void CollectionThumbnailDisplay::OnDestroy() {
    // A studio moved out of the card goes with it.
    if (GameObject* own = studio.Get(); own && !own->transform().IsChildOf(&transform())) world().Destroy(own);
}

void CollectionThumbnailDisplay::Setup(const std::shared_ptr<CollectionProgress>& data, int dayNumber) {
    m_Data = data;
    // Null data returns before any look changes, and a fresh card stays locked because m_Locked
    // starts true.
    if (!m_Data) return;
    if (textProgress) textProgress->SetTextId(m_Data->ProgressText());
    m_CollectionData = Collections::GetData(m_Data->collection_id, m_Data->series_type);
    bool closed = false;
    if (m_Data->series_type == SeriesType::Daily) {
        // Daily cards open by id: with 3 available, id 3 is open and id 4 is closed, whatever was
        // collected. Other series open with the first part obtained.
        closed = m_Data->collection_id > User::data().available_daily_collection;
        if (closed && textName) textName->SetTextId("collection.day", {std::to_string(dayNumber)});
    } else {
        closed = m_Data->GetObtainedPartCount() == 0;
    }
    // A progress whose row is not found is closed as well, since SetOpen and Stage dereference
    // m_CollectionData.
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
    SetActive(completedBadge, m_Data->HasCompleted());
    // The toy is staged once the card comes into view (LateUpdate).
    SetActive(studio, false);
    // Dropping the picture is what makes LateUpdate stage the card again, so a repeated Setup
    // shows the newer progress.
    m_Picture.reset();
    if (RawImage* picture = thumbnail.Get()) picture->texture = nullptr;
}

void CollectionThumbnailDisplay::Stage() {
    SetActive(studio, true);
    if (ShowCollectionModel* host = showCollectionModel.Get()) {
        if (m_Data->HasCompleted())
            host->SetupVipPart(m_CollectionData, false, false, true);
        else
            host->Setup(m_CollectionData, false);
    }
    // A card's toy is only looked at: its paint layers never start.
    if (const ShowCollectionModel* host = showCollectionModel.Get(); host && host->collectionObj)
        for (PaintableTexture* layer : host->collectionObj->gameObject().GetComponentsInChildren<PaintableTexture>(true))
            layer->SetEnabled(false);
    // Framing measures the toy's renderers, so it must come after the model has been set up.
    FrameToy();
    MakePicture(PictureTexels());
}

void CollectionThumbnailDisplay::ReleaseToy() {
    ShowCollectionModel* host = showCollectionModel.Get();
    // The toy goes but m_Picture stays, so the raw image keeps showing what was drawn and
    // LateUpdate does not stage the card again.
    if (Collection* toy = host ? host->collectionObj.Get() : nullptr) world().Destroy(&toy->gameObject());
    SetActive(studio, false);
}

bool CollectionThumbnailDisplay::InView() const {
    const RawImage* picture = thumbnail.Get();
    Canvas* canvas = picture ? picture->canvas() : nullptr;
    // A card without a canvas cannot be measured. It counts as in view, as otherwise it would
    // never be staged.
    if (!canvas) return true;
    canvas->UpdateLayout();
    const Rect onScreen = picture->rectTransform()->screenRect();
    const Rect screen = canvas->pixelRect();
    // A card's height of margin, so a card scrolling in has its picture ready.
    const float margin = onScreen.height;
    // The margin widens the screen on all four sides. On a screen starting at y = 0, a card 200
    // high whose far edge is at -150 still counts, as -150 is above -200; at -250 it does not.
    return onScreen.x + onScreen.width >= screen.x - margin && onScreen.x <= screen.x + screen.width + margin &&
           onScreen.y + onScreen.height >= screen.y - margin && onScreen.y <= screen.y + screen.height + margin;
}

int CollectionThumbnailDisplay::PictureTexels() const {
    float side = static_cast<float>(thumbnailSize);
    const RawImage* picture = thumbnail.Get();
    if (Canvas* canvas = picture ? picture->canvas() : nullptr) {
        canvas->UpdateLayout();  // the grid places and sizes the cards
        const Rect onScreen = picture->rectTransform()->screenRect();
        const float largest = std::max(onScreen.width, onScreen.height);
        // A size below one pixel means there is no usable layout yet, so thumbnailSize stands. The
        // small subtraction keeps rounding noise from adding a texel: 200.0004 gives 200, while
        // 200.4 gives 201.
        if (largest >= 1) side = std::ceil(largest - 1e-3f);
    }
    // Clamping bounds the texture whatever the layout says: 5 becomes 16 and 3000 becomes 1024.
    return static_cast<int>(std::clamp(side, static_cast<float>(kMinPictureTexels), static_cast<float>(kMaxPictureTexels)));
}

void CollectionThumbnailDisplay::MakePicture(int texels) {
    m_Picture = RenderTexture::CameraTarget(texels, texels);
    m_Picture->name = "Card " + std::to_string(m_CollectionData->id);
    m_Picture->wrapMode = TextureWrapMode::Clamp;
    // The count at creation is the baseline: any later difference means the picture has been
    // drawn. Each new picture needs its own baseline, so the two are set together.
    m_DrawsAtSetup = m_Picture->drawCount();
    // The camera and the raw image must share the same texture, or the card would show one that is
    // not drawn into.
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
        // The first box replaces the default one, which would otherwise be merged into the result.
        if (!any) {
            all = b;
            any = true;
        } else {
            all.Encapsulate(b);
        }
    }
    if (!any) return;
    const Vector3 centre = all.center;
    // Half the box's diagonal, so the sphere encloses the box from any angle. The floor of 0.01
    // keeps the distance above zero for a toy without extent.
    const float radius = std::max(0.01f, glm::length(all.extents));
    const float halfView = glm::radians(camera->fieldOfView * 0.5f);
    // A sphere of radius r touches the edge of the view at r / sin(half angle), and kFrameFill
    // brings the camera slightly closer. With a 60 degree field and radius 1 this is 1 / (1.05 *
    // 0.5), about 1.905.
    const float distance = radius / (kFrameFill * std::sin(halfView));
    const float elevation = glm::radians(kCameraElevationDegrees);
    Transform& eye = camera->transform();
    // The offset direction has length 1, so the camera ends up exactly at that distance. For 1.905
    // and 14 degrees it is about 0.46 above the centre and 1.85 towards negative z.
    eye.SetPosition(centre + Vector3(0, std::sin(elevation), -std::cos(elevation)) * distance);
    eye.LookAt(centre);
    // The planes leave half a radius of slack around the sphere: distance 1.905 and radius 1 give
    // 0.405 and 3.405. With a wide field the subtraction can fall below zero, and the floor of
    // 0.05 keeps the near plane in front of the camera.
    camera->nearClipPlane = std::max(0.05f, distance - radius * 1.5f);
    camera->farClipPlane = distance + radius * 1.5f;
}

bool CollectionThumbnailDisplay::waitingForPicture() const {
    const GameObject* own = studio.Get();
    return own && own->activeSelf() && m_Picture && m_Picture->drawCount() == m_DrawsAtSetup;
}

void CollectionThumbnailDisplay::LateUpdate() {
    if (m_Locked || !m_CollectionData) return;
    if (!m_Picture) {
        // Cards far from the screen are asked again each frame, so toys are built as scrolling
        // brings them near and not all at once.
        if (InView()) Stage();
        return;
    }
    GameObject* own = studio.Get();
    // A studio that is switched off while a picture exists means the work is finished.
    if (!own || !own->activeSelf()) return;
    // Once drawn, the picture stays and the toy goes: the card costs its picture only.
    if (m_Picture->drawCount() != m_DrawsAtSetup) {
        // The drawn case is handled before the size check, so a finished picture is not swapped
        // for an empty one when the card's size changes later.
        ReleaseToy();
        return;
    }
    // Before its drawing, the picture follows the card's size on screen.
    if (const int texels = PictureTexels(); texels != m_Picture->width()) MakePicture(texels);
}

void CollectionThumbnailDisplay::OnClick() {
    if (m_Locked || !m_CollectionData) return;
    // The browser is looked up at the tap, and without one the tap has no effect.
    if (CollectionController* browser = world().FindObjectOfType<CollectionController>())
        browser->OnItemClick(m_CollectionData);
}

}  // namespace nf
