#include <vector>

#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace nf::test {
namespace {

// A vertical scroll view 600×800 in the middle of the screen (pixels 240..840 × 560..1360), its own rect
// the viewport, with content 2000 tall hanging from the viewport's top: 1200 units hidden.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        Image* background = MakeImage("Scroll", *canvas, Vector2(0), Vector2(600, 800));
        background->gameObject().AddComponent<RectMask2D>();
        scroll = background->gameObject().AddComponent<ScrollRect>();
        content = MakeRect("Content", *scroll, Vector2(0), Vector2(0, 2000), Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1));
        scroll->content.Reset(content);
        scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
    }
    float contentY() const { return content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, VerticalNormalizedPositionOneIsTopZeroIsBottomAndIsClamped) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    struct Case {
        float set, expectedContentY, expectedRead;
    };
    const Case cases[] = {{0, 1200, 0}, {0.25f, 900, 0.25f}, {5, 0, 1}, {-3, 1200, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(contentY(), c.expectedContentY, 0.01f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expectedRead, 1e-5f);
    }
    ASSERT_EQ(reported.size(), 5u);
    EXPECT_NEAR(reported[1], 0.25f, 1e-5f);
    // The horizontal axis is off: nothing to scroll, it reads the left.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewportRestsAtTheTop) {
    content->SetSizeDelta(Vector2(0, 300));
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(contentY(), 0);
    EXPECT_TRUE(reported.empty());
    // Dragged, it springs back to the top.
    Drag(Vector2(540, 960), Vector2(540, 1200));
    Frame(120);
    EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ContentFilledThisFrameCountsForThePosition) {
    content->SetSizeDelta(Vector2(0, 0));
    auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(600, 200);
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) MakeImage("Card", *content, Vector2(0), Vector2(10, 10));
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->size().y, 2000, 0.01f);
    EXPECT_NEAR(contentY(), 1200, 0.01f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
    scroll->SetVerticalNormalizedPosition(0.5f);  // content y 600
    Down(Vector2(540, 900));
    for (int i = 1; i <= 10; ++i) MoveTo(Vector2(540, 900 + 30 * i));
    // The drag begins once the finger passed the threshold, at the first move (30 px up).
    EXPECT_NEAR(contentY(), 600 + 270, 0.01f);
    Up(Vector2(540, 1200));
    float afterRelease = contentY();
    Frame(5);
    EXPECT_GT(contentY(), afterRelease + 10);  // still gliding
    Frame(300);
    EXPECT_EQ(scroll->velocity(), Vector2(0));
    EXPECT_LE(contentY(), 1200.01f);
}

TEST_F(ScrollRectTest, ElasticPullPastTheTopIsDampedAndSpringsBack) {
    Down(Vector2(540, 900));
    for (int i = 1; i <= 10; ++i) MoveTo(Vector2(540, 900 - 40 * i));  // 400 px down, past the top
    EXPECT_LT(contentY(), 0);
    EXPECT_GT(contentY(), -360);  // less than the finger's 360 after the threshold
    Up(Vector2(540, 500));
    Frame(60);
    EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheEdges) {
    scroll->movementType = MovementType::Clamped;
    Drag(Vector2(540, 900), Vector2(540, 500));
    EXPECT_EQ(contentY(), 0);
    Drag(Vector2(540, 600), Vector2(540, 1900), 20);
    Frame(60);
    EXPECT_LE(contentY(), 1200.01f);
    EXPECT_GE(contentY(), 0);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsWithoutClicking) {
    Button* card = MakeButton("Card", *content, Vector2(0, -100), Vector2(600, 200));  // top of the list
    card->GetComponent<RectTransform>()->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    int clicks = 0;
    card->onClick.AddListener([&] { ++clicks; });
    Drag(Vector2(540, 1200), Vector2(540, 1350), 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(card->isPressed());
    EXPECT_GT(contentY(), 100);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Tap(Vector2(540, 1260));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace nf::test

namespace nf::test {
namespace {

// The wheel over the view moves the content by scrollSensitivity per notch, up showing what is above,
// held at the ends; over no graphic of the view, or on content that fits, it does nothing.
TEST_F(ScrollRectTest, TheMouseWheelMovesTheContentWithinItsEnds) {
    scroll->scrollSensitivity = 100;
    scroll->SetVerticalNormalizedPosition(0.5f);  // content y 600
    const Vector2 overView(540, 960);
    struct Case {
        Vector2 notches;
        float contentY;
    };
    for (const Case& c : {Case{{0, -2}, 800}, Case{{0, 3}, 500}, Case{{0, 50}, 0}, Case{{0, -50}, 1200}, Case{{4, 0}, 1200}}) {
        SCOPED_TRACE(c.notches.y);
        input->InjectWheel(overView, c.notches);
        Frame();
        EXPECT_NEAR(contentY(), c.contentY, 0.01f);
    }
    Frame(60);
    EXPECT_NEAR(contentY(), 1200, 0.01f) << "no glide after a wheel turn";

    input->InjectWheel(Vector2(100, 100), {0, 5});
    Frame();
    EXPECT_NEAR(contentY(), 1200, 0.01f) << "outside the view";

    content->SetSizeDelta(Vector2(0, 300));
    Frame();
    input->InjectWheel(overView, {0, -5});
    Frame();
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1) << "content that fits stays at the top";
}

TEST_F(ScrollRectTest, AWheelTurnIsSeenForOneFrame) {
    input->InjectWheel(Vector2(540, 960), {0, 1});
    EXPECT_TRUE(input->wheelTurns().empty()) << "it waits for the poll";
    Frame();
    ASSERT_EQ(input->wheelTurns().size(), 1u);
    EXPECT_EQ(input->wheelTurns()[0].delta, Vector2(0, 1));
    Frame();
    EXPECT_TRUE(input->wheelTurns().empty());
}

}  // namespace
}  // namespace nf::test
