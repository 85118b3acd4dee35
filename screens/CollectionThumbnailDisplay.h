#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Button;
class Camera;
class CollectionProgress;
class GameObject;
class RawImage;
class RenderTexture;
class ShowCollectionModel;
class Text;
class Transform;
struct CollectionData;

// One card of the collection browser. Locked, it keeps the authored look (a lock; on a daily card the
// day label) and cannot be tapped. Open, it shows the collection's name and its toy as far as the
// player has built it (the finished toy once completed), with a badge on completed cards.
//
// The toy stands in the card's studio (a turntable with a camera), away from the screen's own view,
// once the card comes within a card's height of the screen: the camera draws it once into the card's
// render texture, shown by the card's raw image, and the toy is then destroyed and the studio switched
// off. The picture has as many texels as the raw image covers pixels on the
// screen (so the device's pixel ratio), at most kMaxPictureTexels a side. Scrolling the browser moves
// flat pictures only, and a card outside the view draws nothing (its picture is clipped with the
// scroll view).
class CollectionThumbnailDisplay final : public Behaviour {
    NF_COMPONENT(CollectionThumbnailDisplay)
public:
    static constexpr float kCameraElevationDegrees = 14;
    // Share of the view height the toy's bounding sphere spans: above 1, as the sphere around its box is
    // wider than the toy.
    static constexpr float kFrameFill = 1.05f;
    static constexpr int kMinPictureTexels = 16;
    static constexpr int kMaxPictureTexels = 1024;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Moves the card's studio under `studios` at its own place, so the studios of the cards never see
    // each other's toys (call before Setup).
    void PlaceStudio(Transform& studios, int position);
    // Shows the progress `data` of the card at `dayNumber` (1-based position in the list).
    void Setup(const std::shared_ptr<CollectionProgress>& data, int dayNumber);
    // The card's tap target: hands the collection to the browser's controller.
    void OnClick();

    bool locked() const { return m_Locked; }
    const std::shared_ptr<CollectionProgress>& progress() const { return m_Data; }
    const std::shared_ptr<const CollectionData>& collectionData() const { return m_CollectionData; }
    // True while the studio waits for its picture to be drawn.
    bool waitingForPicture() const;

    Ref<Transform> modelAnchor;
    Ref<ShowCollectionModel> showCollectionModel;
    Ref<Text> textName;
    Ref<Text> textProgress;
    Ref<Button> m_Button;
    // The studio (model host and camera), the picture, and the locked and open looks.
    Ref<GameObject> studio;
    Ref<Camera> thumbnailCamera;
    Ref<RawImage> thumbnail;
    Ref<GameObject> lockedLook;
    Ref<GameObject> openLook;
    Ref<GameObject> completedBadge;
    int thumbnailSize = 256;  // texels of the square picture while the card's size on screen is unknown
    float studioSpacing = 100;  // world units between neighbouring studios

private:
    void SetClose();
    void SetOpen();
    // Builds the toy in the studio and the picture for the camera to draw it in.
    void Stage();
    // Destroys the drawn toy and switches the studio off.
    void ReleaseToy();
    // Whether the card is on the screen or within a card's height of it.
    bool InView() const;
    // Points the camera at the toy so its whole bounding sphere is in view.
    void FrameToy();
    // Texels a side of the picture for the raw image's size on screen now.
    int PictureTexels() const;
    // A new picture of that size for the camera to draw in and the raw image to show.
    void MakePicture(int texels);

    std::shared_ptr<CollectionProgress> m_Data;
    std::shared_ptr<const CollectionData> m_CollectionData;
    std::shared_ptr<RenderTexture> m_Picture;
    uint64_t m_DrawsAtSetup = 0;
    bool m_Locked = true;
};

}  // namespace nf
