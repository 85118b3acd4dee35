/*
 * Checks where the layout groups place their children, in screen pixels, and what sizes they
 * report. The fixture supplies a 1000×1000 panel. A test adds children and a group to it, changes
 * the group's fields and reads the result after a forced layout update. Pixels count upwards while
 * the groups fill from the top, so an expected y is the panel's top edge minus padding, earlier
 * rows and the child's own height.
 */
#include <vector>

#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace nf::test {
namespace {

// A 1000×1000 panel in the middle of the screen: its left edge at pixel 40, its top at pixel 1460.
class LayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        panel = MakeRect("Panel", *canvas, Vector2(0), Vector2(1000, 1000));
    }
    std::vector<RectTransform*> Children(int n, Vector2 size = Vector2(10, 10)) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(MakeRect("Child", *panel, Vector2(0), size));
        return out;
    }
    // Forces the layout first, because changed group fields reach the children's rects during the
    // layout update.
    Rect ScreenRectAfterLayout(RectTransform* rt) {
        Canvas::ForceUpdateCanvases(*world);
        return rt->screenRect();
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

struct GridCase {
    const char* name;
    GridConstraint constraint;
    // Columns or rows, depending on the constraint. The Flexible cases leave it at 0.
    int count;
    TextAnchor alignment;
    int child;
    Rect expected;
};

TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
    // Flexible: 995 units remain beside the padding. Four columns need 4 * 200 + 3 * 10 = 830 and
    // five would need 1040, so four fit. Child 5 is then in row 1, column 1: x = 40 + 5 + 210 =
    // 255, y = 1460 - 7 - 120 - 100 = 1233. Centred, the 830×220 block leaves 165 units across, so
    // it starts at 45 + 82.5 = 127.5. With three fixed rows, six children give 6 / 3 = 2 columns.
    const GridCase cases[] = {
        {"flexible: four columns fit", GridConstraint::Flexible, 0, TextAnchor::UpperLeft, 5, {255, 1233, 200, 100}},
        {"flexible, first cell", GridConstraint::Flexible, 0, TextAnchor::UpperLeft, 0, {45, 1353, 200, 100}},
        {"two fixed columns", GridConstraint::FixedColumnCount, 2, TextAnchor::UpperLeft, 5, {255, 1113, 200, 100}},
        {"block centred", GridConstraint::Flexible, 0, TextAnchor::MiddleCenter, 0, {127.5f, 966.5f, 200, 100}},
        {"three fixed rows: two columns", GridConstraint::FixedRowCount, 3, TextAnchor::UpperLeft, 4, {45, 1113, 200, 100}},
    };
    auto children = Children(6);
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(200, 100);
    grid->spacing = Vector2(10, 20);
    grid->padding.left = 5;
    grid->padding.top = 7;
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        ExpectRectNear(ScreenRectAfterLayout(children[static_cast<std::size_t>(c.child)]), c.expected);
    }
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Six children in two columns make three rows, so three cells and two gaps. The sums follow
    // the contents, not the panel's 1000 units.
    EXPECT_FLOAT_EQ(grid->PreferredSize(RectAxis::Vertical), 7 + 3 * 100 + 2 * 20);
    EXPECT_FLOAT_EQ(grid->PreferredSize(RectAxis::Horizontal), 5 + 2 * 200 + 10);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoCell) {
    auto children = Children(3);
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(200, 100);
    children[0]->gameObject().SetActive(false);
    children[1]->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    // The third child moves up into the first cell, at the panel's top-left corner: y = 1460 - 100
    // = 1360.
    ExpectRectNear(ScreenRectAfterLayout(children[2]), {40, 1360, 200, 100});
}

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndControlledWidth) {
    panel->SetSizeDelta(Vector2(400, 1000));  // left edge at pixel 340
    auto* vlg = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The children get 400 - 20 - 30 = 350 units of width, starting at x
    // 340 + 20 = 360.
    vlg->padding = {20, 30, 10, 0};
    vlg->spacing = 5;
    vlg->childControlWidth = true;
    vlg->childForceExpandWidth = true;
    vlg->childForceExpandHeight = false;
    RectTransform* a = MakeRect("A", *panel, Vector2(0), Vector2(10, 100));
    RectTransform* b = MakeRect("B", *panel, Vector2(0), Vector2(10, 50));
    ExpectRectNear(ScreenRectAfterLayout(a), {360, 1350, 350, 100});
    // A takes 1350..1450 below the top padding of 10. After the spacing of 5, B ends at 1345 and
    // starts at 1295.
    ExpectRectNear(ScreenRectAfterLayout(b), {360, 1295, 350, 50});
    EXPECT_FLOAT_EQ(vlg->PreferredSize(RectAxis::Vertical), 10 + 100 + 5 + 50);
    // The 350 is the width that the layout above has just given the children, not the 10 they were
    // made with, so this check depends on running after it.
    EXPECT_FLOAT_EQ(vlg->PreferredSize(RectAxis::Horizontal), 20 + 30 + 350);

    // Expanding without controlling the height gives each child an equal share of the free space.
    vlg->childForceExpandHeight = true;
    // 1000 - 10 - 155 = 835 units are free, 417.5 per child. B therefore starts 10 + 100 + 417.5 +
    // 5 = 532.5 below the top and keeps its height of 50.
    ExpectRectNear(ScreenRectAfterLayout(b), {360, 1460 - 532.5f - 50, 350, 50});
}

TEST_F(LayoutTest, HorizontalGroupUsesPreferredWidthsAndAlignment) {
    auto* hlg = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    hlg->spacing = 10;
    hlg->childAlignment = TextAnchor::MiddleRight;
    hlg->childControlWidth = true;
    // Without expansion the children keep their preferred widths, and 1000 - 310 = 690 units stay
    // free for the alignment to act on.
    hlg->childForceExpandWidth = false;
    hlg->childForceExpandHeight = false;
    auto children = Children(2, Vector2(10, 80));
    children[0]->gameObject().AddComponent<LayoutElement>()->preferredWidth = 100;
    children[1]->gameObject().AddComponent<LayoutElement>()->preferredWidth = 200;
    ExpectRectNear(ScreenRectAfterLayout(children[0]), {730, 920, 100, 80});
    // The row ends at the panel's right edge, 1040, so the second child starts at 840 and the
    // first at 840 - 10 - 100 = 730. The uncontrolled height of 80 is centred on y 960.
    ExpectRectNear(ScreenRectAfterLayout(children[1]), {840, 920, 200, 80});
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheTextsPreferredSize) {
    Text* label = MakeText("Label", *panel, "Level 12", Vector2(10, 10));
    label->fontSize = 40;
    auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    Canvas::ForceUpdateCanvases(*world);
    Vector2 size = label->rectTransform()->size();
    EXPECT_FLOAT_EQ(size.x, label->preferredWidth());
    // Guards against a match between two tiny or zero widths, and shows that the original width of
    // 10 is gone.
    EXPECT_GT(size.x, 100);
    EXPECT_FLOAT_EQ(size.y, label->preferredHeight());
    // The fitted width is enough for the text, so it does not wrap.
    EXPECT_EQ(label->Layout().lines.size(), 1u);
}

}  // namespace
}  // namespace nf::test
