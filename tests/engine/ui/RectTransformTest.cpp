#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"

namespace nf::test {
namespace {

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedScreen;  // pixels on the 1080×1920 screen
};

class RectTransformTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // A panel 40 units in from every edge of the canvas: local rect (-500, -920) .. (500, 920).
        panel = MakeRect("Panel", *canvas, Vector2(0), Vector2(-80, -80), Vector2(0), Vector2(1));
    }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, RectFromAnchorsPivotPositionAndSize) {
    const RectCase cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {50, 1810, 100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 100}, {830, 50, 200, 100}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {-100, 60}, {90, 1030, 900, 60}},
        {"stretched both ways, pivot bottom-left", {0, 0}, {1, 1}, {0, 0}, {20, 30}, {-40, -60}, {60, 70, 960, 1780}},
        {"off-centre anchors span", {0.25f, 0.5f}, {0.75f, 0.5f}, {1, 0}, {0, 0}, {0, 40}, {290, 960, 500, 40}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(c.name, *panel, c.anchoredPosition, c.sizeDelta, c.anchorMin, c.anchorMax, c.pivot);
        ExpectRectNear(rt->screenRect(), c.expectedScreen);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
        // The rect is in local space with the pivot at the origin.
        Rect local = rt->rect();
        EXPECT_NEAR(local.x, -c.pivot.x * c.expectedScreen.width, 0.01f);
        EXPECT_NEAR(local.y, -c.pivot.y * c.expectedScreen.height, 0.01f);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndMovesTheChild) {
    RectTransform* corner = MakeRect("Corner", *panel, Vector2(10, -20), Vector2(100, 50), Vector2(0, 1), Vector2(0, 1), Vector2(0, 1));
    panel->SetSizeDelta(Vector2(-280, -80));  // 100 more units in on the left and right
    ExpectRectNear(corner->screenRect(), {150, 1810, 100, 50});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(10, -20));
}

TEST_F(RectTransformTest, DirectTransformMoveBecomesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("Moved", *panel, Vector2(0), Vector2(100, 100), Vector2(0, 0), Vector2(0, 0));
    // The anchor is the panel's bottom-left, (-500, -920) in the panel's space.
    rt->transform().SetLocalPosition(Vector3(-400, -900, 5));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 20));
    Frame();  // the layout pass adopts the move
    panel->SetSizeDelta(Vector2(-280, -80));
    Frame();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 20));
    EXPECT_EQ(rt->transform().localPosition(), Vector3(-300, -900, 5));  // followed its anchor, z kept
}

// The layout pass skips elements with nothing changed since the last one: changes made between passes,
// also while an element was inactive, still reach the snapshot's matrices.
TEST_F(RectTransformTest, LayoutPassesCatchUpWithChangesMadeBetweenThem) {
    RectTransform* corner = MakeRect("Corner", *panel, Vector2(10, -20), Vector2(100, 50), Vector2(0, 1), Vector2(0, 1), Vector2(0, 1));
    corner->gameObject().AddComponent<Image>();
    auto screenOf = [&] {
        for (const UiElement& e : events->snapshot().layers().front().elements)
            if (e.node.rect == corner)
                return BoundsOf(Apply(canvas->screenFromCanvas() * e.node.canvasFromLocal, CornersOf(corner->rect())));
        ADD_FAILURE() << "the corner is not in the snapshot";
        return Rect();
    };
    Frame();
    ExpectRectNear(screenOf(), {50, 1810, 100, 50});
    corner->gameObject().SetActive(false);
    panel->SetSizeDelta(Vector2(-280, -80));  // 100 more units in on the left and right
    Frame();
    corner->gameObject().SetActive(true);
    Frame();
    ExpectRectNear(screenOf(), {150, 1810, 100, 50});
    panel->transform().SetLocalPosition(Vector3(0, -100, 0));  // a move of the parent's Transform
    Frame();
    ExpectRectNear(screenOf(), {150, 1710, 100, 50});
    Screen::Of(*world).SetSize(540, 960);  // the canvas itself shrinks: the same rect at half the pixels
    Frame();
    ExpectRectNear(screenOf(), {75, 855, 50, 25});
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsOnStretchedRect) {
    RectTransform* rt = MakeRect("Bar", *panel, Vector2(0), Vector2(0, 30), Vector2(0, 0.5f), Vector2(1, 0.5f));
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 600);
    EXPECT_FLOAT_EQ(rt->size().x, 600);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -400);
}

TEST_F(RectTransformTest, RotationAndScaleReachScreenCornersAndHitTests) {
    RectTransform* rt = MakeRect("Card", *canvas, Vector2(0), Vector2(200, 100));
    rt->transform().SetLocalEulerAngles(Vector3(0, 0, 90));
    rt->transform().SetLocalScale(Vector3(2, 1, 1));
    // 400 wide and 100 tall before turning a quarter: 100 wide and 400 tall on screen.
    ExpectRectNear(rt->screenRect(), {490, 760, 100, 400});
    EXPECT_TRUE(rt->ContainsScreenPoint({540, 1150}));
    EXPECT_FALSE(rt->ContainsScreenPoint({700, 960}));
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({540, 1060}, local));
    EXPECT_NEAR(local.x, 50, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);
}

TEST_F(RectTransformTest, DegenerateScaleHasNoLocalPoint) {
    RectTransform* rt = MakeRect("Flat", *canvas, Vector2(0), Vector2(200, 100));
    rt->transform().SetLocalScale(Vector3(0, 1, 1));
    Vector2 local;
    EXPECT_FALSE(rt->ScreenPointToLocalPoint({540, 960}, local));
    EXPECT_FALSE(rt->ContainsScreenPoint({540, 960}));
}

TEST_F(RectTransformTest, SubtreeMovedToAnotherCanvasFollowsIt) {
    GameObject* loose = world->CreateGameObject("Loose");
    loose->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 100));
    RectTransform* leaf = MakeRect("Leaf", *loose->GetComponent<RectTransform>(), Vector2(0), Vector2(50, 50));
    EXPECT_EQ(leaf->canvas(), nullptr);
    Canvas* other = MakeCanvas("Other");
    loose->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(leaf->canvas(), other);
    loose->transform().SetParent(&panel->transform(), false);
    EXPECT_EQ(leaf->canvas(), canvas);
    ExpectRectNear(leaf->screenRect(), {515, 935, 50, 50});
}

// Components attached to and removed from the world are seen at once by what elements found on their
// objects and above them, and by the layout pass: both removal paths (at once, at the end of a frame).
TEST_F(RectTransformTest, CachesSeeComponentsAttachedAndRemoved) {
    GameObject* loose = world->CreateGameObject("Loose");
    auto* looseRect = loose->AddComponent<RectTransform>();
    RectTransform* leaf = MakeRect("Leaf", *looseRect, Vector2(0), Vector2(50, 50));
    RectTransform* button = MakeRect("Button", *panel, Vector2(0), Vector2(200, 200));
    const Vector2 centre(540, 960);
    events->UpdateLayout();
    ASSERT_EQ(leaf->canvas(), nullptr);
    ASSERT_EQ(button->ui().graphic, nullptr);
    ASSERT_EQ(events->Raycast(centre), nullptr);

    struct Removal {
        const char* name;
        void (*remove)(World&, Component&);
    };
    const Removal removals[] = {
        {"immediately", [](World& w, Component& c) { w.DestroyImmediate(&c); }},
        {"at the end of the frame",
         [](World& w, Component& c) {
             w.Destroy(&c);
             w.Frame();
         }},
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.name);
        Canvas* nested = loose->AddComponent<Canvas>();
        Image* image = button->gameObject().AddComponent<Image>();
        EXPECT_EQ(leaf->canvas(), nested);
        EXPECT_EQ(button->ui().graphic, image);
        events->UpdateLayout();
        EXPECT_EQ(events->Raycast(centre), image);

        auto* group = panel->gameObject().AddComponent<CanvasGroup>();
        group->blocksRaycasts = false;
        events->UpdateLayout();
        EXPECT_EQ(events->Raycast(centre), nullptr) << "the layout pass takes the new group";
        removal.remove(*world, *group);
        events->UpdateLayout();
        EXPECT_EQ(events->Raycast(centre), image) << "the removed group is forgotten";

        removal.remove(*world, *nested);
        removal.remove(*world, *image);
        EXPECT_EQ(leaf->canvas(), nullptr);
        EXPECT_EQ(button->ui().graphic, nullptr);
        events->UpdateLayout();
        EXPECT_EQ(events->Raycast(centre), nullptr);
    }
}

// Each world counts its own components: one world's caches see its changes while a newer world (the one
// static helpers would take for current) runs and changes its own UI.
TEST_F(RectTransformTest, EachWorldsCachesSeeItsOwnChangesWhileAnotherWorldRuns) {
    RectTransform* button = MakeRect("Button", *panel, Vector2(0), Vector2(200, 200));
    events->UpdateLayout();
    ASSERT_EQ(button->ui().graphic, nullptr);

    World newer;
    Screen::Of(newer).SetSize(1080, 1920);
    EventSystem& newerEvents = newer.AddSystem<EventSystem>(newer);
    GameObject* newerCanvas = newer.CreateGameObject("Canvas");
    newerCanvas->AddComponent<RectTransform>();
    newerCanvas->AddComponent<Canvas>();
    GameObject* newerButton = newer.CreateGameObject("Button", &newerCanvas->transform());
    auto* newerRect = newerButton->AddComponent<RectTransform>();
    newerRect->SetSizeDelta(Vector2(200, 200));
    newer.Frame();
    ASSERT_EQ(newerEvents.Raycast({540, 960}), nullptr);

    Image* image = button->gameObject().AddComponent<Image>();
    Image* newerImage = newerButton->AddComponent<Image>();
    newer.Frame();
    EXPECT_EQ(button->ui().graphic, image);
    EXPECT_EQ(newerRect->ui().graphic, newerImage);
    EXPECT_EQ(newerEvents.Raycast({540, 960}), newerImage);
    events->UpdateLayout();
    EXPECT_EQ(events->Raycast({540, 960}), image);

    newer.DestroyImmediate(newerImage);
    world->DestroyImmediate(image);
    EXPECT_EQ(button->ui().graphic, nullptr);
    EXPECT_EQ(newerRect->ui().graphic, nullptr);
    events->UpdateLayout();
    EXPECT_EQ(events->Raycast({540, 960}), nullptr);
}

TEST_F(RectTransformTest, OutsideAnyCanvasHasNoScreenPoint) {
    GameObject* loose = world->CreateGameObject("Loose");
    auto* rt = loose->AddComponent<RectTransform>();
    Vector2 local;
    EXPECT_EQ(rt->canvas(), nullptr);
    EXPECT_FALSE(rt->ScreenPointToLocalPoint({1, 1}, local));
}

}  // namespace
}  // namespace nf::test
