/*
 * Builds trees of UI and scene nodes in memory and writes them as JSON templates: two card
 * prefabs, the browser scene and the detail scene, along with three icon sprites. Helpers return a
 * NodeBuilder subtree and store references to the nodes a script needs in a Refs struct; their
 * caller then writes those references into the fields of a controller or display component. A
 * helper therefore has to run before the component that reads its Refs. Nodes inside one template
 * are linked by Ref(), while sprites and other templates are named by resource path.
 */
#include "tools/content/generator/CollectionSceneBuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/ModelHostBuilder.h"
#include "tools/content/generator/PixelImage.h"
#include "tools/content/generator/ServiceOverlayBuilder.h"
#include "tools/content/generator/ShowCollectionSceneBuilder.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

namespace {

constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kFadedInk{0.16f, 0.22f, 0.40f, 0.7f};
constexpr Color kSky{0.55f, 0.80f, 0.97f, 1};
constexpr Color kDeepSky{0.42f, 0.70f, 0.93f, 1};
constexpr Color kStage{0.90f, 0.95f, 1.0f, 1};  // behind the toy in a card; the studio clears to it
constexpr Color kLockedStage{0.80f, 0.86f, 0.93f, 1};
constexpr Color kDoneGreen{0.30f, 0.80f, 0.46f, 1};

constexpr const char* kCheckSprite = "Textures/UI/Browser/Check.png";

// A card's layout, canvas units: the grid's cell, the picture at its top, the texts below.
struct CardLayout {
    float width;
    float height;
    float picture;
    int nameSize;
    int progressSize;
    // The side of the drawn picture in texels, handed to the display as thumbnailSize; `picture`
    // is its size on the canvas.
    int pictureTexels;
};
// Main: three to a row on a phone, more as the screen widens. Daily: the six days two to a row, bigger.
constexpr CardLayout kMainCard{320, 440, 288, 46, 46, 256};
// With the grid's spacing and side padding, two of these need 2 * 480 + 24 + 48 = 1032 units and
// three main cards need 3 * 320 + 2 * 24 + 48 = 1056. A wider card can cost a column.
constexpr CardLayout kDailyCard{480, 640, 440, 54, 46, 384};
constexpr float kCardSpacing = 24, kRowSpacing = 32;
// The smallest a long toy name shrinks to on its card.
constexpr int kNameMinSize = 26;
constexpr float kStudioSpacing = 100;
// Both the header's height and the strip that the scroll area leaves free at the top, so the two
// meet exactly.
constexpr float kTitleBarHeight = 300;
// The banner's height and the margin above it that no card reaches (8 px at the narrowest scale).
constexpr float kBannerClearance = ServiceOverlayBuilder::kBannerHeight + 20;

// The shackle is a thick capsule with a thinner one cut out of it, which leaves a band 30 - 18 =
// 12 texels wide along the sides. The body is filled second, over the lower end, so that the loop
// appears to go into it.
PixelImage Lock() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Subtract(PixelImage::Capsule({64, 40}, {64, 62}, 30), PixelImage::Capsule({64, 40}, {64, 70}, 18)),
             Color::White());
    img.Fill(PixelImage::RoundedBox({64, 84}, {42, 32}, 10), Color::White());
    return img;
}

// Both strokes end at {54, 90}, so their round ends merge into one corner. y grows downwards,
// which makes that corner the tick's lowest point.
PixelImage Check() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Union(PixelImage::Capsule({30, 66}, {54, 90}, 11), PixelImage::Capsule({54, 90}, {100, 40}, 11)),
             Color::White());
    return img;
}

PixelImage Back() {
    PixelImage img(128, 128);
    img.Fill(PixelImage::Union(PixelImage::Capsule({44, 64}, {80, 28}, 11), PixelImage::Capsule({44, 64}, {80, 100}, 11)),
             Color::White());
    return img;
}

// A round white button with an icon, for the top bars.
NodeBuilder IconButton(const std::string& name, const UiNode::Rect& rect, const char* icon) {
    return UiNode::RoundIconButton(name, rect, icon, 72, kInk);
}

// ---- The card ----

// The nodes the card's display refers to, gathered while the card is built.
struct CardRefs {
    // References, not the nodes themselves. CardStudio fills the first line, CardPicture and
    // CardLockedLook the second; WriteCard reads them all afterwards.
    TemplateJson studio, modelHost, modelAnchor, camera;
    TemplateJson lockedLook, openLook, thumbnail, completedBadge;
};

// A model host with a camera of its own, from which the card's picture is drawn. The subtree
// starts inactive, and the display receives references to the studio and to the parts it works
// with.
NodeBuilder CardStudio(CardRefs& refs) {
    // A three-quarter view that stays put: the picture is drawn once.
    NodeBuilder turntable = ModelHostBuilder::Turntable(0, 28);
    NodeBuilder host = ModelHostBuilder::Make("Model", turntable, {}, nullptr, ModelHostBuilder::Stand::None);
    NodeBuilder camera("Camera");
    camera.Component("Camera", {{"fieldOfView", 30},
                                {"nearClipPlane", 0.3},
                                {"farClipPlane", 60},
                                {"backgroundColor", JsonNumbers::Rgba(kStage)}});
    NodeBuilder studio("Studio");
    refs.studio = studio.Ref();
    refs.modelHost = host.Ref();
    refs.modelAnchor = turntable.Ref();
    refs.camera = camera.Ref();
    studio.Active(false).Child(host).Child(camera);
    return studio;
}

// The unlocked look: picture and badge share one parent, so switching `Open` shows or hides both.
// The badge is inactive within it and needs a switch of its own as well.
NodeBuilder CardPicture(const CardLayout& layout, CardRefs& refs) {
    // Half of the width left over, used as the top margin too: (320 - 288) / 2 = 16 on the main
    // card, (480 - 440) / 2 = 20 on the daily one.
    const float inset = (layout.width - layout.picture) / 2;
    NodeBuilder picture = UiNode::Make("Picture", UiNode::At({0.5f, 1}, {0, -inset}, {layout.picture, layout.picture}));
    NodeBuilder done = UiNode::Make("Done", UiNode::At({1, 1}, {-28, -28}, {64, 64}));
    NodeBuilder open = UiNode::Make("Open", UiNode::Fill());
    refs.openLook = open.Ref();
    refs.thumbnail = picture.Ref();
    refs.completedBadge = done.Ref();
    open.Active(false)
        .Child(picture.Component("RawImage", {{"color", JsonNumbers::Rgba(Color::White())}, {"raycastTarget", false}}))
        .Child(done.Active(false)
                   .Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, kDoneGreen, false, false))
                   .Child(UiNode::Make("Tick", UiNode::Fill(10))
                              .Component("Image", UiNode::ImageFields(kCheckSprite, Color::White(), false, false))));
    return open;
}

// The counterpart of `Open`, with its stage at the same place and size as the picture. It is left
// active, so a card looks locked until something switches it.
NodeBuilder CardLockedLook(const CardLayout& layout, CardRefs& refs) {
    const float inset = (layout.width - layout.picture) / 2;
    NodeBuilder locked = UiNode::Make("Locked", UiNode::Fill());
    refs.lockedLook = locked.Ref();
    locked.Child(UiNode::Make("Stage", UiNode::At({0.5f, 1}, {0, -inset}, {layout.picture, layout.picture}))
                     .Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, kLockedStage, false, true))
                     .Child(UiNode::Make("Lock", UiNode::At({0.5f, 0.5f}, {0, 0}, {120, 120}))
                                .Component("Image", UiNode::ImageFields(ContentPaths::kLockSprite, {1, 1, 1, 0.9f}, false, false))));
    return locked;
}

void WriteCard(ContentWriter& out, const std::string& path, const CardLayout& layout) {
    // The height left under the picture: 440 - 288 - 16 = 136 on the main card, 640 - 440 - 20 =
    // 180 on the daily one.
    const float textsTop = layout.height - layout.picture - (layout.width - layout.picture) / 2;
    const float nameHeight = layout.nameSize * 1.4f, progressHeight = layout.progressSize * 1.4f;
    // What the two lines leave is split into equal gaps below, between and above them. The main
    // card has 136 - 64.4 - 64.4 = 7.2 left, so 2.4 a gap; the daily one has 180 - 75.6 - 64.4 =
    // 40, about 13.3 a gap. Main font sizes that add up to more than 97 would make the gap
    // negative.
    const float gap = (textsTop - nameHeight - progressHeight) / 3;
    CardRefs refs;
    NodeBuilder locked = CardLockedLook(layout, refs);
    NodeBuilder picture = CardPicture(layout, refs);
    NodeBuilder studio = CardStudio(refs);
    NodeBuilder name = UiNode::Make("Name", UiNode::At({0.5f, 0}, {0, gap * 2 + progressHeight}, {layout.width - 24, nameHeight}));
    NodeBuilder progress = UiNode::Make("Progress", UiNode::At({0.5f, 0}, {0, gap}, {layout.width - 24, progressHeight}));
    NodeBuilder card = UiNode::Make("Card", UiNode::At({0.5f, 0.5f}, {0, 0}, {layout.width, layout.height}));
    // Panel image, Button and display sit on one node, so targetGraphic and m_Button both refer to
    // the card itself. The name starts with the locked text and the progress line empty, in step
    // with the locked look.
    card.Component("Image", UiNode::ImageFields(ContentPaths::kPanelSprite, Color::White(), true, true))
        .Component("Button", {{"targetGraphic", card.Ref()}})
        .Component("ButtonAudio")
        .Component("CollectionThumbnailDisplay", {{"modelAnchor", refs.modelAnchor},
                                                  {"showCollectionModel", refs.modelHost},
                                                  {"textName", name.Ref()},
                                                  {"textProgress", progress.Ref()},
                                                  {"m_Button", card.Ref()},
                                                  {"studio", refs.studio},
                                                  {"thumbnailCamera", refs.camera},
                                                  {"thumbnail", refs.thumbnail},
                                                  {"lockedLook", refs.lockedLook},
                                                  {"openLook", refs.openLook},
                                                  {"completedBadge", refs.completedBadge},
                                                  {"thumbnailSize", layout.pictureTexels},
                                                  {"studioSpacing", kStudioSpacing}})
        .Child(locked)
        .Child(picture)
        .Child(name.Component("Text", UiNode::FittedTextFields(TextId{"collection.locked"}, layout.nameSize, kNameMinSize, kInk,
                                                               TextAnchor::MiddleCenter)))
        .Child(progress.Component("Text", UiNode::TextFields("", layout.progressSize, kFadedInk, TextAnchor::MiddleCenter)))
        .Child(studio);
    // The prefab constants have no extension because the browser's controller is given the same
    // strings; the file needs one.
    out.Template(path + ".json", card.json());
}

// ---- The browser ----

// The nodes of a title bar.
struct TitleBarRefs {
    TemplateJson title, subtitle, backButton;
};

// The band across the top of the browser and the detail screen: the back button, a title and a line
// under it. `titleName` and `subtitleName` name the texts.
NodeBuilder TitleBar(const std::string& titleName, const TextId& title, const std::string& subtitleName,
                     TitleBarRefs& refs) {
    // Both lines stretch with the screen and keep 200 and 180 units free at each side, half of the
    // 400 and 360 taken off. The back button ends at 40 + 130 = 170, so neither text box reaches
    // it, and equal margins keep the texts centred.
    NodeBuilder titleText = UiNode::Make(titleName, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-400, 120}});
    NodeBuilder subtitle = UiNode::Make(subtitleName, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-360, 70}});
    NodeBuilder back = IconButton("BackButton", UiNode::At({0, 1}, {40, -65}, {130, 130}), ContentPaths::kBackSprite);
    refs.title = titleText.Ref();
    refs.subtitle = subtitle.Ref();
    refs.backButton = back.Ref();
    NodeBuilder header = UiNode::Make("Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTitleBarHeight}});
    header.Component("Image", UiNode::ImageFields("", kDeepSky, true, false))
        .Child(titleText.Component("Text", UiNode::FittedTextFields(title, 80, 48, Color::White(), TextAnchor::MiddleCenter)))
        .Child(subtitle.Component("Text", UiNode::TextFields("", 46, {1, 1, 1, 0.85f}, TextAnchor::MiddleCenter)))
        .Child(back);
    return header;
}

// The nodes the browser's controller refers to, gathered while the canvas is built.
struct BrowserRefs {
    TitleBarRefs bar;
    TemplateJson scroll, content;
};

NodeBuilder BrowserScroll(BrowserRefs& refs) {
    // Pinned to the viewport's top edge with its pivot there, so the height that the size fitter
    // gives it grows downwards and the first row stays at the top.
    NodeBuilder content = UiNode::Make("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    // The cell size written here is the main card's. The controller gets the daily cell size and
    // column count as separate fields.
    content
        .Component("GridLayoutGroup", {{"padding", {{"left", 24}, {"right", 24}, {"top", 36}, {"bottom", 60}}},
                                       {"childAlignment", NodeBuilder::Enum(TextAnchor::UpperCenter)},
                                       {"cellSize", {kMainCard.width, kMainCard.height}},
                                       {"spacing", {kCardSpacing, kRowSpacing}},
                                       {"constraint", NodeBuilder::Enum(GridConstraint::Flexible)}})
        .Component("ContentSizeFitter", {{"horizontalFit", NodeBuilder::Enum(FitMode::Unconstrained)},
                                         {"verticalFit", NodeBuilder::Enum(FitMode::PreferredSize)}});
    NodeBuilder viewport = UiNode::Make("Viewport", UiNode::Fill());
    viewport.Component("Image", UiNode::ImageFields("", {1, 1, 1, 0}, true, false))
        .Component("RectMask2D")
        .Child(content);
    // The cards scroll between the title bar and the banner, so none can be tapped next to the banner.
    NodeBuilder scroll = UiNode::Make("Scroll", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kBannerClearance - kTitleBarHeight) / 2},
                                                 {0, -kTitleBarHeight - kBannerClearance}});
    // With c for the banner clearance, the scroll area is 300 + c shorter than the screen and its
    // centre is moved by (c - 300) / 2. Its top edge thus lies 300 below the screen's top and its
    // bottom edge c above the screen's bottom, whatever the screen's height.
    refs.scroll = scroll.Ref();
    refs.content = content.Ref();
    scroll
        .Component("ScrollRect", {{"content", content.Ref()},
                                  {"viewport", viewport.Ref()},
                                  {"horizontal", false},
                                  {"vertical", true},
                                  {"movementType", NodeBuilder::Enum(MovementType::Elastic)},
                                  {"scrollSensitivity", 120}})
        .Child(viewport);
    return scroll;
}

void WriteBrowser(ContentWriter& out) {
    BrowserRefs refs;
    NodeBuilder canvas = UiNode::ScreenCanvas();
    // The title bar is added after the scroll area, so it is drawn over it. Both calls fill refs
    // for the controller below.
    canvas.Child(BrowserScroll(refs)).Child(TitleBar("Title", TextId{"collection.title"}, "Completed", refs.bar));
    // Far below anything a screen shows; each card's studio stands here at its own place.
    NodeBuilder studios("ThumbnailStudios");
    studios.Position({0, -1000, 0});
    NodeBuilder browser("Collection");
    browser
        .Component("CollectionController", {{"modelCollectionPrefab", CollectionSceneBuilder::kCardPrefab},
                                            {"dailyCollectionPrefab", CollectionSceneBuilder::kDailyCardPrefab},
                                            {"dailyCellSize", {kDailyCard.width, kDailyCard.height}},
                                            {"dailyColumnCount", 2},
                                            {"modelCollectionGroup", refs.content},
                                            {"titleText", refs.bar.title},
                                            {"scrollRect", refs.scroll},
                                            {"thumbnailStudios", studios.Ref()},
                                            {"completedText", refs.bar.subtitle},
                                            {"backButton", refs.bar.backButton}})
        // The sky behind the cards is this camera's clear: it draws nothing else.
        .Child(NodeBuilder("Background Camera")
                   .Component("Camera", {{"cullingMask", 0}, {"depth", -1}, {"backgroundColor", JsonNumbers::Rgba(kSky)}}))
        .Child(ShowCollectionSceneBuilder::Light())
        .Child(studios)
        .Child(canvas);
    out.Template("Scenes/Collection.json", browser.json());
}

// ---- The detail screen ----

void WriteDetail(ContentWriter& out) {
    // The toy on its plinth, lowered into the room under the title bar.
    constexpr float kLift = 0.75f;
    // The replay hint and the host take the same stand, as the hint and the camera take the same
    // lift; change them together.
    constexpr ModelHostBuilder::Stand kStand = ModelHostBuilder::Stand::Plinth;
    TitleBarRefs bar;
    // Built before the host, which takes a reference to it.
    NodeBuilder replay = ShowCollectionSceneBuilder::ReplayHint(kLift, kStand);
    NodeBuilder canvas = UiNode::ScreenCanvas();
    canvas.Child(replay).Child(TitleBar("Name", TextId{}, "Progress", bar));
    NodeBuilder host = ModelHostBuilder::Make("CollectionHost", ModelHostBuilder::Turntable(0.5), {}, replay.Ref(), kStand);
    NodeBuilder detail("CollectionDetail");
    detail
        .Component("CollectionDetailController", {{"showCollectionModel", host.Ref()},
                                                  {"textCollectionName", bar.title},
                                                  {"textCollectionProgress", bar.subtitle},
                                                  {"backButton", bar.backButton},
                                                  {"replayButton", replay.Ref()}})
        .Child(ShowCollectionSceneBuilder::Camera(kLift))
        .Child(ShowCollectionSceneBuilder::Light())
        .Child(host)
        .Child(canvas);
    out.Template("Scenes/CollectionDetail.json", detail.json());
}

}  // namespace

// The writer keeps the first failure and skips what follows, so the calls need no checks. The two
// cards differ in path and layout alone.
void CollectionSceneBuilder::Write(ContentWriter& out) {
    out.Png(ContentPaths::kLockSprite, Lock());
    out.Png(kCheckSprite, Check());
    out.Png(ContentPaths::kBackSprite, Back());
    WriteCard(out, kCardPrefab, kMainCard);
    WriteCard(out, kDailyCardPrefab, kDailyCard);
    WriteBrowser(out);
    WriteDetail(out);
}

}  // namespace nf::content
