/*
 * Composes three prefab trees in memory and writes them as templates, along with the looping clip
 * that the rewarded video plays. Small builders return finished subtrees, and where a script must
 * find a node, the node's Ref() value goes into a component field. For the ads these references
 * travel through one AdRefs: Write passes it to Banner, Interstitial and RewardedVideo and reads
 * it once they have filled it. The ad views and the debug menu's panel are saved inactive, so
 * whatever holds their references has to switch them on.
 */
#include "tools/content/generator/ServiceOverlayBuilder.h"

#include "engine/animation/WrapMode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/ThereAndBackClip.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

namespace {

constexpr Color kNight{0.09f, 0.11f, 0.24f, 1};
constexpr Color kDeepBlue{0.16f, 0.22f, 0.45f, 1};
constexpr Color kSky{0.47f, 0.76f, 0.96f, 1};
constexpr Color kSun{1.0f, 0.74f, 0.2f, 1};
constexpr Color kAccent{1.0f, 0.56f, 0.2f, 1};
constexpr Color kInk{0.16f, 0.22f, 0.40f, 1};
constexpr Color kSoftWhite{0.86f, 0.9f, 1.0f, 1};
constexpr const char* kCloseIcon = "Textures/UI/Shell/IconClose.png";

// An overlay canvas draws straight to the screen without a camera, so sortingOrder alone settles
// what covers what. With the orders in use, 900 for the banner, 950 for debugging and 1100 for
// full-screen ads, the debug button covers the banner but disappears under an interstitial.
NodeBuilder OverlayCanvas(const std::string& name, int sortingOrder) {
    NodeBuilder canvas(name);
    canvas.Component("RectTransform")
        .Component("Canvas", {{"renderMode", NodeBuilder::Enum(RenderMode::ScreenSpaceOverlay)}, {"sortingOrder", sortingOrder}})
        .Component("CanvasScaler", UiNode::ScalerFields());
    return canvas;
}

// The small "Ad" tag every ad carries.
NodeBuilder AdBadge(const UiNode::Rect& rect, int fontSize = 30) {
    return UiNode::Image("AdBadge", rect, ContentPaths::kPillSprite, kSun, true)
        .Child(UiNode::Label("Text", UiNode::Fill(), TextId{"ad.label"}, fontSize, kInk));
}

// What the ad presenter refers to inside the overlay.
struct AdRefs {
    // These stay empty until the builder of the matching view has run, so they must not be put
    // into the presenter's fields earlier.
    TemplateJson banner, interstitial, interstitialClose, interstitialCountdown, interstitialCloseIcon;
    TemplateJson rewarded, rewardedClose, rewardedCountdown, rewardedProgress;
};

// A round close button, its own target graphic; `icon` receives the reference to its cross.
NodeBuilder CloseButton(const std::string& name, const Vector2& position, TemplateJson& icon) {
    NodeBuilder button = UiNode::Make(name, UiNode::At({1, 1}, position, {116, 116}));
    NodeBuilder cross = UiNode::Image("Icon", UiNode::At({0.5f, 0.5f}, {0, 0}, {62, 62}), kCloseIcon, kInk);
    // The cross is a local here, so its reference is handed out through the parameter; the
    // interstitial's caller needs it to reach the cross apart from the button.
    icon = cross.Ref();
    button.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, {1, 1, 1, 0.95f}, true, false))
        .Component("Button", {{"targetGraphic", button.Ref()}})
        .Child(cross);
    return button;
}

NodeBuilder Banner(AdRefs& refs) {
    NodeBuilder icon = UiNode::Image("Icon", UiNode::At({0, 0.5f}, {86, -4}, {92, 92}), ContentPaths::kCircleSprite, kSky);
    icon.Child(UiNode::Image("Gem", UiNode::At({0.5f, 0.5f}, {0, 0}, {64, 64}), ContentPaths::kGemSprite, Color::White()));
    NodeBuilder play = UiNode::Image("Play", UiNode::At({1, 0.5f}, {-36, 0}, {190, 80}), ContentPaths::kPillSprite, kAccent, true);
    play.Child(UiNode::Label("Text", UiNode::Fill(), TextId{"ad.play"}, 38, Color::White()));

    // Anchored to both lower corners with no extra width, the strip spans the screen at any width
    // and rises kBannerHeight from the bottom edge.
    NodeBuilder banner = UiNode::Make("Banner", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, ServiceOverlayBuilder::kBannerHeight}});
    refs.banner = banner.Ref();
    // Headline and tagline share the space between icon and play pill, one in the upper half and
    // one in the lower. Both start 200 from the left and are 450 narrower than the strip, so they
    // end 250 before the right edge; on a 1080-wide screen they run from 200 to 830.
    banner.Active(false)
        .Component("Image", UiNode::ImageFields("", kNight, true, false))
        .Child(UiNode::Image("TopLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 6}}, "", kSun))
        .Child(icon)
        .Child(UiNode::Label("Headline", {{0, 0.5f}, {1, 1}, {0, 0.5f}, {200, -4}, {-450, 0}}, TextId{"ad.dailyHeadline"}, 38,
                     Color::White(), TextAnchor::MiddleLeft))
        .Child(UiNode::Label("Tagline", {{0, 0}, {1, 0.5f}, {0, 0.5f}, {200, 6}, {-450, 0}}, TextId{"ad.dailyTagline"}, 28,
                     kSoftWhite, TextAnchor::MiddleLeft))
        .Child(play)
        .Child(AdBadge({{0, 1}, {0, 1}, {0, 1}, {10, -14}, {62, 34}}, 26));
    return banner;
}

NodeBuilder Interstitial(AdRefs& refs) {
    NodeBuilder showcase = UiNode::Image("Showcase", UiNode::At({0.5f, 1}, {0, -110}, {420, 420}), ContentPaths::kCircleSprite, kSky);
    showcase.Child(UiNode::Image("Character", UiNode::At({0.5f, 0.5f}, {0, 0}, {300, 300}), ContentPaths::CharacterIcon(2),
                           Color::White()));
    NodeBuilder cta = UiNode::Image("Cta", UiNode::At({0.5f, 0}, {0, 130}, {560, 130}), ContentPaths::kPillSprite, kAccent, true);
    cta.Child(UiNode::Label("Text", UiNode::Fill(), TextId{"ad.playNow"}, 54, Color::White()));

    NodeBuilder card = UiNode::Image("Card", UiNode::At({0.5f, 0.5f}, {0, 0}, {900, 1200}), ContentPaths::kPanelSprite,
                               Color::White(), true);
    card.Child(AdBadge({{0, 1}, {0, 1}, {0, 1}, {36, -36}, {84, 48}}))
        .Child(showcase)
        .Child(UiNode::Label("Headline", UiNode::At({0.5f, 0.5f}, {0, 0}, {820, 110}), TextId{"ad.skinsHeadline"}, 60, kInk))
        .Child(UiNode::Label("Text", UiNode::At({0.5f, 0.5f}, {0, -130}, {760, 170}),
                     TextId{"ad.skinsText"}, 40, kDeepBlue))
        .Child(cta);

    NodeBuilder close = CloseButton("InterstitialClose", {-84, -96}, refs.interstitialCloseIcon);
    // The countdown fills the close button and is attached to it after the cross, so the two lie
    // on the same spot. With separate references, the number and the cross can be shown in turn.
    NodeBuilder countdown = UiNode::Label("Countdown", UiNode::Fill(), "2", 54, kInk);
    refs.interstitialClose = close.Ref();
    refs.interstitialCountdown = countdown.Ref();
    NodeBuilder interstitial = UiNode::Make("Interstitial", UiNode::Fill());
    refs.interstitial = interstitial.Ref();
    // The card comes before the close button because later siblings draw on top; swapping them
    // would let the card cover the button wherever the two overlap.
    interstitial.Active(false)
        .Component("Image", UiNode::ImageFields("", kNight, true, false))
        .Child(card)
        .Child(close.Child(countdown));
    return interstitial;
}

NodeBuilder RewardedVideo(AdRefs& refs) {
    NodeBuilder stage = UiNode::Image("Screen", UiNode::At({0.5f, 0.5f}, {0, 120}, {960, 960}), ContentPaths::kPanelSprite,
                                kDeepBlue, true);
    // The character rests at {0, 40}, which is also the first value of the bob clip. Move one and
    // the other has to follow, or the character jumps when the clip starts and leaves the centre
    // of the halo.
    stage.Child(UiNode::Image("Halo", UiNode::At({0.5f, 0.5f}, {0, 40}, {640, 640}), ContentPaths::kCircleSprite,
                        {kSky.r, kSky.g, kSky.b, 0.35f}))
        .Child(UiNode::Image("Character", UiNode::At({0.5f, 0.5f}, {0, 40}, {460, 460}), ContentPaths::CharacterIcon(5),
                       Color::White())
                   .Component("Animation", {{"clip", ServiceOverlayBuilder::kVideoBobClip}, {"wrapMode", NodeBuilder::Enum(WrapMode::Loop)}}))
        .Child(UiNode::Label("Title", UiNode::At({0.5f, 0}, {0, 110}, {880, 120}), TextId{"ad.title"}, 64, Color::White()));

    NodeBuilder progress = UiNode::ProgressBar("Progress", UiNode::At({0.5f, 0.5f}, {0, -460}, {860, 36}), 4, kSun, {1, 1, 1, 0.18f});
    refs.rewardedProgress = progress.Ref();

    NodeBuilder gift = UiNode::Image("Reward", UiNode::At({0.5f, 0.5f}, {0, -600}, {620, 120}), ContentPaths::kPillSprite,
                               {1, 1, 1, 0.12f}, true);
    // The label is 140 narrower than its pill and shifted 50 to the right. In the 620-wide pill
    // that is 480 units, from 120 to 600, which leaves the left side to the gem. The "5" is the
    // starting argument of the translated text.
    NodeBuilder countdown = UiNode::Label("Countdown", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-140, 0}}, TextId{"ad.rewardIn", {"5"}}, 44, Color::White());
    refs.rewardedCountdown = countdown.Ref();
    gift.Child(UiNode::Image("Gem", UiNode::At({0, 0.5f}, {70, 0}, {84, 84}), ContentPaths::kGemSprite, Color::White()))
        .Child(countdown);

    // CloseButton has to return a cross reference, but AdRefs keeps none for this view, so a local
    // takes it.
    TemplateJson closeIcon;
    NodeBuilder close = CloseButton("RewardedClose", {-84, -96}, closeIcon);
    refs.rewardedClose = close.Ref();
    NodeBuilder video = UiNode::Make("RewardedVideo", UiNode::Fill());
    refs.rewarded = video.Ref();
    // The sponsor line starts 150 from the left, past the badge, and ends 270 before the right
    // edge, short of the close button.
    video.Active(false)
        .Component("Image", UiNode::ImageFields("", {0.03f, 0.04f, 0.1f, 1}, true, false))
        .Child(AdBadge({{0, 1}, {0, 1}, {0, 1}, {44, -70}, {84, 48}}))
        .Child(UiNode::Label("Sponsor", {{0, 1}, {1, 1}, {0, 1}, {150, -66}, {-420, 56}}, TextId{"ad.sponsor"}, 36, kSoftWhite, TextAnchor::MiddleLeft))
        .Child(stage)
        .Child(progress)
        .Child(gift)
        .Child(close);
    return video;
}

// A menu button: a sliced pill with its label, its own target graphic.
NodeBuilder MenuButton(const std::string& name, float y, NodeBuilder label, const Color& colour) {
    NodeBuilder button = UiNode::Make(name, UiNode::At({0.5f, 1}, {0, y}, {560, 110}));
    button.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, colour, true, true))
        .Component("Button", {{"targetGraphic", button.Ref()}})
        .Child(label);
    return button;
}

NodeBuilder MenuLabel(const std::string& text) { return UiNode::Label("Label", UiNode::Fill(), text, 40, Color::White()); }

NodeBuilder DebugMenu() {
    // The switch is two pictures on top of each other: the "off" image is the base and "On" is its
    // child, named as the toggle's graphic. Showing or hiding that child is enough to change the
    // picture, and with no transition it changes at once.
    NodeBuilder toggle = UiNode::Make("FpsToggle", UiNode::At({0.5f, 1}, {0, -150}, {560, 110}));
    NodeBuilder on = UiNode::Image("On", UiNode::Fill(), "Textures/UI/ToggleOn.png", Color::White());
    toggle.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, kDeepBlue, true, true))
        .Component("Toggle", {{"isOn", false},
                              {"toggleTransition", NodeBuilder::Enum(ToggleTransition::None)},
                              {"targetGraphic", toggle.Ref()},
                              {"graphic", on.Ref()}})
        .Child(UiNode::Label("Label", {{0, 0}, {0.7f, 1}, {0.5f, 0.5f}, {20, 0}, {-40, 0}}, "SHOW FPS", 40, Color::White(), TextAnchor::MiddleLeft))
        .Child(UiNode::Image("Switch", UiNode::At({1, 0.5f}, {-24, 0}, {130, 72}), "Textures/UI/ToggleOff.png", Color::White()).Child(on));

    // The label is kept in its own variable because the script refers to it as well as to the
    // button. MenuButton takes it by value, so this relies on a copy carrying the same reference
    // as the original.
    NodeBuilder fastForwardLabel = MenuLabel("SPEED x1");
    // Rows follow the toggle in steps of 140 with a height of 110, leaving gaps of 30: -150, -290,
    // -430, -570, -710. A further row at -850 would run out of the 860-high panel. Debug texts are
    // literal strings, while the ads use translated text ids.
    NodeBuilder fastForward = MenuButton("FastForward", -290, fastForwardLabel, kAccent);
    NodeBuilder testVideo = MenuButton("TestVideo", -430, MenuLabel("TEST VIDEO"), kAccent);
    NodeBuilder testInterstitial = MenuButton("TestInterstitial", -570, MenuLabel("TEST AD"), kAccent);
    NodeBuilder closeMenu = MenuButton("CloseMenu", -710, MenuLabel("CLOSE"), kInk);
    NodeBuilder menu = UiNode::Image("Menu", UiNode::At({0.5f, 0.5f}, {0, 0}, {680, 860}), ContentPaths::kPanelSprite,
                               {kNight.r, kNight.g, kNight.b, 0.96f}, true);
    menu.Active(false)
        .Child(UiNode::Label("Title", UiNode::At({0.5f, 1}, {0, -30}, {600, 90}), "DEBUG", 56, kSun))
        .Child(toggle)
        .Child(fastForward)
        .Child(testVideo)
        .Child(testInterstitial)
        .Child(closeMenu);

    NodeBuilder open = UiNode::Make("DebugButton", UiNode::At({0, 0.5f}, {16, 420}, {100, 100}));
    open.Component("Image", UiNode::ImageFields(ContentPaths::kCircleSprite, {kNight.r, kNight.g, kNight.b, 0.8f}, true, false))
        .Component("Button", {{"targetGraphic", open.Ref()}})
        .Child(UiNode::Label("Label", UiNode::Fill(), "DBG", 30, kSun));
    NodeBuilder fps = UiNode::Label("Fps", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 44}}, "", 30, kInk);
    NodeBuilder info("Info");
    // The prefab is named by its path without an extension; Write stores that template under the
    // same constant plus ".json", so the two stay in step.
    info.Component("ShowDirectInfo", {{"canvasPrefab", ServiceOverlayBuilder::kDirectInfoPrefab}});

    NodeBuilder debug("DebugMenu");
    // The scripts sit on the root, outside the canvas, and reach the widgets by reference. The
    // menu is attached after the open button and the frame-rate line, so it covers them when it is
    // shown.
    debug.Component("DebugSwitchActive")
        .Component("DebugInfoScript", {{"fps", fps.Ref()},
                                       {"debugMenu", menu.Ref()},
                                       {"m_OpenButton", open.Ref()},
                                       {"m_CloseButton", closeMenu.Ref()},
                                       {"m_FpsToggle", toggle.Ref()},
                                       {"m_FastForwardButton", fastForward.Ref()},
                                       {"m_FastForwardLabel", fastForwardLabel.Ref()},
                                       {"m_TestVideoButton", testVideo.Ref()},
                                       {"m_TestInterstitialButton", testInterstitial.Ref()},
                                       {"m_Info", info.Ref()}})
        .Child(OverlayCanvas("Canvas", ServiceOverlayBuilder::kDebugSortingOrder).Child(open).Child(fps).Child(menu))
        .Child(info);
    return debug;
}

NodeBuilder DirectInfoCanvas() {
    // The text starts 52 below the top edge, just under the frame-rate line, which covers 4 to 48.
    // Both canvases use the same sorting order, so this spacing keeps the two lines from
    // overlapping.
    return OverlayCanvas("DirectInfoCanvas", ServiceOverlayBuilder::kDebugSortingOrder)
        .Child(UiNode::Label("Text", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -52}, {-40, 56}}, "", 36, kInk));
}

}  // namespace

void ServiceOverlayBuilder::Write(ContentWriter& out) {
    // The house video's character floats up and down while it plays.
    out.Json(std::string(kVideoBobClip) + ".json", ThereAndBackClip::Make("Loop", "position", {0, 40, 0}, {0, 80, 0}, 0.8, 1.6));
    out.Template(std::string(kDebugMenuPrefab) + ".json", DebugMenu().json());
    out.Template(std::string(kDirectInfoPrefab) + ".json", DirectInfoCanvas().json());
    // One AdRefs serves both canvases. They must be built before the presenter's fields are listed
    // below, since those fields take the values found in it at that moment.
    AdRefs refs;
    NodeBuilder bannerCanvas = OverlayCanvas("BannerCanvas", kBannerSortingOrder).Child(Banner(refs));
    // Interstitial and rewarded video share a canvas above the debug one, whereas the banner needs
    // its own to sort lower.
    NodeBuilder fullScreen = OverlayCanvas("FullScreen", kFullScreenSortingOrder).Child(Interstitial(refs)).Child(RewardedVideo(refs));
    NodeBuilder overlay("AdOverlay");
    overlay
        .Component("OfflineAdPresenter", {{"m_Banner", refs.banner},
                                          {"m_Interstitial", refs.interstitial},
                                          {"m_InterstitialClose", refs.interstitialClose},
                                          {"m_InterstitialCountdown", refs.interstitialCountdown},
                                          {"m_InterstitialCloseIcon", refs.interstitialCloseIcon},
                                          {"m_Rewarded", refs.rewarded},
                                          {"m_RewardedClose", refs.rewardedClose},
                                          {"m_RewardedCountdown", refs.rewardedCountdown},
                                          {"m_RewardedProgress", refs.rewardedProgress}})
        .Child(bannerCanvas)
        .Child(fullScreen);
    out.Template(std::string(kAdOverlayPrefab) + ".json", overlay.json());
}

}  // namespace nf::content
