/*
 * Drives touches through the UI event system and checks which element they hit and whether a click
 * results. The fixture puts one button on a canvas and counts its clicks, and the tests then add
 * groups, masks, covers or further canvases around it. Input goes in through Down, MoveTo, Up and
 * Tap, and results are read back from the finger state, the listeners' counters or direct queries
 * on the event system. The later tests cover the element listing and the lookup of a tap target by
 * name.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"

namespace nf::test {
namespace {

// A button in the middle of the screen (pixels 440..640 × 910..1010) that counts its clicks.
class EventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        button = MakeButton("Play", *canvas, Vector2(0), Vector2(200, 100));
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Dereferences the lookup directly, so finger 0 must exist: call it after a Down.
    const Finger& finger() const { return *input->FindFinger(0); }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    // Adds up over a whole test, so later expectations include the earlier clicks. GoogleTest
    // builds a new fixture object per test, which starts it at 0 again.
    int clicks = 0;
    const Vector2 centre{540, 960};
    const Vector2 outside{540, 300};
};

TEST_F(EventSystemTest, FingerOverAButtonIsOverUi) {
    Down(centre);
    EXPECT_TRUE(finger().startedOverUi);
    EXPECT_TRUE(finger().overUi);
    EXPECT_TRUE(events->IsPointerOverUi(centre));
    EXPECT_FALSE(events->IsPointerOverUi(outside));
    EXPECT_EQ(events->FindElementUnder(centre), &button->gameObject());
}

TEST_F(EventSystemTest, CanvasGroupWithoutRayBlockingLetsTheFingerThrough) {
    // The group sits on the canvas object, above the button, so its flag reaches the button by
    // inheritance.
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(centre);
    EXPECT_FALSE(events->IsPointerOverUi(centre));
    EXPECT_EQ(clicks, 0);
    // A nested group cannot switch blocking back on below one that stopped it, unless it ignores parents.
    auto* inner = button->gameObject().AddComponent<CanvasGroup>();
    EXPECT_FALSE(events->IsPointerOverUi(centre));
    inner->ignoreParentGroups = true;
    // Runs the layout pass, which takes the changed group flag into account before the next query.
    Frame();
    EXPECT_TRUE(events->IsPointerOverUi(centre));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
    // Centred 400 above the middle, at pixel (540, 1360), so it spans y 1310..1410 and stays clear
    // of the first button.
    Button* other = MakeButton("Other", *canvas, Vector2(0, 400), Vector2(200, 100));
    int otherClicks = 0;
    other->onClick.AddListener([&] { ++otherClicks; });

    Tap(centre);
    EXPECT_EQ(clicks, 1);

    Down(centre);
    Up(Vector2(540, 1360));  // lifted over the other button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    Down(Vector2(540, 1360));
    Up(outside);  // lifted over nothing
    EXPECT_EQ(otherClicks, 0);

    // Sliding off and back before lifting still clicks.
    Down(centre);
    MoveTo(outside);
    // x 590 is still inside 440..640: the release has to hit the same element, not the same point.
    MoveTo(centre + Vector2(50, 0));
    Up(centre + Vector2(50, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, NoClickWhenNotInteractable) {
    button->SetInteractable(false);
    Tap(centre);
    // Switched back on so that the second tap is stopped by the group's flag alone.
    button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    // Still over UI: a disabled button keeps blocking the touch.
    EXPECT_TRUE(events->IsPointerOverUi(centre));
}

TEST_F(EventSystemTest, PressedAndDisabledTintsFadeOnTheTargetGraphic) {
    Image* image = button->GetComponent<Image>();
    // A colour unlike the tints, so the last checks can tell the graphic's own colour from the
    // tint laid over it.
    image->color = Color(0.2f, 0.4f, 0.6f, 1);
    world->time().timeScale = 0;  // tints run on real time
    Down(centre);
    EXPECT_NE(image->rendererColor(), button->colors.pressedColor);  // fading over 0.1 s
    Frame(6);
    EXPECT_EQ(image->rendererColor(), button->colors.pressedColor);
    Up(centre);
    Frame(6);
    // Released, the tint returns to white, which leaves the graphic's own colour unchanged.
    EXPECT_EQ(image->rendererColor(), Color::White());
    button->SetInteractable(false);
    Frame(7);
    EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 1));
    // The graphic's own alpha is 1, so the 0.5 comes from the disabled tint: the drawn colour
    // combines the two.
    EXPECT_EQ(image->drawColor().a, 0.5f);
}

TEST_F(EventSystemTest, TopmostGraphicWins) {
    // A later sibling draws above an earlier one.
    Button* cover = MakeButton("Cover", *canvas, Vector2(0), Vector2(100, 50));
    int coverClicks = 0;
    cover->onClick.AddListener([&] { ++coverClicks; });
    Tap(centre);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A graphic that does not take touches lets them reach what is below it.
    cover->GetComponent<Image>()->raycastTarget = false;
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    // A canvas with a higher sorting order is above, whatever the hierarchy order.
    Canvas* popup = MakeCanvas("Popup", 10);
    // Larger than the 1080×1920 screen and without a click handler. It still takes the tap, so the
    // button beneath gets nothing.
    Image* shield = MakeImage("Shield", *popup, Vector2(0), Vector2(2000, 3000));
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->Raycast(centre), shield);
    // Now below the first canvas. The cover still lets touches through, so the tap gets down to
    // the first button.
    popup->sortingOrder = -1;
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, MaskedOutPartsAreNotHit) {
    // Covers pixels 340..740 × 360..560. The card is centred at y 460 + 150 = 610 and spans
    // 510..710, so just the strip 510..560 shows.
    RectTransform* viewport = MakeRect("Viewport", *canvas, Vector2(0, -500), Vector2(400, 200));
    viewport->gameObject().AddComponent<RectMask2D>();
    Button* card = MakeButton("Card", *viewport, Vector2(0, 150), Vector2(200, 200));  // upper half outside
    int cardClicks = 0;
    card->onClick.AddListener([&] { ++cardClicks; });
    Tap(Vector2(540, 600));  // inside the card, outside the viewport
    EXPECT_EQ(cardClicks, 0);
    Tap(Vector2(540, 530));  // inside both
    EXPECT_EQ(cardClicks, 1);
}

TEST_F(EventSystemTest, InactiveOrDisabledGraphicsAreNotHit) {
    button->gameObject().SetActive(false);
    EXPECT_FALSE(events->IsPointerOverUi(centre));
    // Active again, so the disabled Image is the sole cause of the second miss.
    button->gameObject().SetActive(true);
    button->GetComponent<Image>()->SetEnabled(false);
    Frame();
    EXPECT_FALSE(events->IsPointerOverUi(centre));
}

TEST_F(EventSystemTest, DestroyedButtonDuringPressIsForgotten) {
    Down(centre);
    world->Destroy(&button->gameObject());
    // Destroy takes effect at the end of a frame, so the button is gone before the finger lifts.
    // The release must then cope with a pressed element that no longer exists.
    Frame();
    Up(centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, VisibleElementsDescribeWhatIsOnScreen) {
    MakeText("Label", *button, "<color=#FF0000>PLAY</color> now", Vector2(200, 100));
    MakeImage("Sound", *canvas, Vector2(0, -300), Vector2(100, 100))->gameObject().AddComponent<Toggle>();
    Image* hidden = MakeImage("Hidden", *canvas, Vector2(0, 600), Vector2(100, 100));
    hidden->color.a = 0;
    // Centred at x 540 + 3000 = 3540, far past the right edge at 1080.
    MakeImage("OffScreen", *canvas, Vector2(3000, 0), Vector2(100, 100));

    std::vector<UiElementInfo> all = events->VisibleElements();
    std::vector<std::string> names;
    for (const UiElementInfo& e : all) names.push_back(e.name);
    // Elements come in drawing order: a parent, then its children, then the next sibling. The
    // transparent and the off-screen image are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Play", "Label", "Sound"}));

    const UiElementInfo& play = all[0];
    EXPECT_EQ(play.type, "Button");
    // The button has no text of its own. It reports its child label's text, with the colour tags
    // stripped.
    EXPECT_EQ(play.text, "PLAY now");
    EXPECT_TRUE(play.interactable);
    ExpectRectNear(play.rect, {440, 910, 200, 100});
    EXPECT_EQ(all[1].type, "Text");
    EXPECT_FALSE(all[1].interactable);
    EXPECT_EQ(all[2].type, "Toggle");
    EXPECT_EQ(all[2].isOn, true);

    // A button that cannot be pressed is no tap target, even though its name matches and it is on
    // screen.
    button->SetInteractable(false);
    EXPECT_FALSE(events->FindTapTarget("Play").has_value());
    button->SetInteractable(true);
    auto target = events->FindTapTarget("Play");
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->object, &button->gameObject());
}

TEST_F(EventSystemTest, TapTargetOnTheTopmostCanvasThatHasOne) {
    Canvas* popup = MakeCanvas("Popup", 5);
    // Same name as the fixture's button, 300 higher: its bottom edge is at 960 + 300 - 50 = 1210,
    // which tells the two apart in the rect check below.
    Button* popupPlay = MakeButton("Play", *popup, Vector2(0, 300), Vector2(200, 100));
    auto target = events->FindTapTarget("Play");
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->object, &popupPlay->gameObject());
    ExpectRectNear(target->rect, {440, 1210, 200, 100});
}

}  // namespace
}  // namespace nf::test
