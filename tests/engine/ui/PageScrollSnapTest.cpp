/*
 * Checks the paging of a scroll view: how pages are laid out, when a drag turns the page and when
 * a page change is reported. The fixture builds a masked view with a ScrollRect and a
 * PageScrollSnap on the same object and three pages in its content. Tests move it by finger or by
 * call, let it settle, and compare the content's x position with the recorded page numbers. Page p
 * is in view when the content stands at -600 * p.
 */
#include <vector>

#include "UiFixture.h"

#include "engine/ui/PageScrollSnap.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace nf::test {
namespace {

// Three pages in a 600×400 view in the middle of the screen (pixels 240..840 × 760..1160).
class PageScrollSnapTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        Image* view = MakeImage("Pages", *canvas, Vector2(0), Vector2(600, 400));
        view->gameObject().AddComponent<RectMask2D>();
        auto* scroll = view->gameObject().AddComponent<ScrollRect>();
        content = MakeRect("Content", *view, Vector2(0), Vector2(0));
        scroll->content.Reset(content);
        // Made 10×10 on purpose: the snap component is expected to resize the pages to the 600×400
        // view.
        for (int i = 0; i < 3; ++i) pages.push_back(MakeImage("Page", *content, Vector2(0), Vector2(10, 10)));
        snap = view->gameObject().AddComponent<PageScrollSnap>();
        snap->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
    }
    float contentX() const { return content->anchoredPosition().x; }
    // Gives a running snap enough frames to come to rest, so positions can be compared exactly.
    void Settle() { Frame(120); }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    std::vector<Image*> pages;
    PageScrollSnap* snap = nullptr;
    std::vector<int> changes;
};

TEST_F(PageScrollSnapTest, PagesAreLaidSideBySideAndTheStartingPageShows) {
    // Set before the first frame, in which the pages are laid out and the starting page is shown.
    snap->startingPage = 1;
    Frame();
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FLOAT_EQ(contentX(), -600);
    ExpectRectNear(pages[1]->rectTransform()->screenRect(), {240, 760, 600, 400});
    ExpectRectNear(pages[2]->rectTransform()->screenRect(), {840, 760, 600, 400});
    EXPECT_TRUE(changes.empty());  // the starting page is not a change
}

struct SwipeCase {
    const char* name;
    float fingerDx;  // pixels, negative = towards the next page
    int expectedPage;
    std::vector<int> expectedChanges;
};

TEST_F(PageScrollSnapTest, ReleaseSnapsToTheNearestPageOrTurnsOnASwipe) {
    // Half a page is 300 pixels. A drag of 350 passes it, while 160 does not and still turns as a
    // swipe; 90 is too short for either.
    const SwipeCase cases[] = {
        {"past half a page", -350, 1, {1}},
        {"short drag springs back", -90, 0, {}},
        {"swipe past the threshold turns", -160, 1, {1}},
        {"towards before the first page", 300, 0, {}},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Frame();
        snap->GoToScreen(0);
        Settle();
        // Going back to page 0 may itself report a change, so the record is emptied before the
        // drag.
        changes.clear();
        Drag(Vector2(700, 960), Vector2(700 + c.fingerDx, 960), 10);
        Settle();
        EXPECT_EQ(snap->currentPage(), c.expectedPage);
        EXPECT_EQ(changes, c.expectedChanges);
        EXPECT_FLOAT_EQ(contentX(), -600.0f * static_cast<float>(c.expectedPage));
        EXPECT_FALSE(snap->isSnapping());
    }
}

TEST_F(PageScrollSnapTest, NoPageChangeWhileTheFingerIsDown) {
    Frame();
    Down(Vector2(800, 960));
    // Moves 500 pixels in ten steps, well past half a page, and the current page still must not
    // change before the finger lifts.
    for (int i = 1; i <= 10; ++i) MoveTo(Vector2(800 - 50 * i, 960));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(snap->currentPage(), 0);
    Up(Vector2(300, 960));
    // Checked straight after the release: the change is reported when the snap begins, not when it
    // comes to rest.
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(PageScrollSnapTest, NextPreviousAndGoToAreClampedAndReportChanges) {
    Frame();
    snap->NextScreen();
    // No frame runs between the calls, so the step counts from the page already chosen, not from
    // where the content stands.
    snap->NextScreen();
    snap->NextScreen();  // already on the last page
    Settle();
    EXPECT_FLOAT_EQ(contentX(), -1200);
    snap->PreviousScreen();
    snap->GoToScreen(-5);
    snap->GoToScreen(0);
    Settle();
    // The third NextScreen reports nothing. GoToScreen(-5) is clamped to page 0 and reported once,
    // and going to page 0 again adds no entry.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_FLOAT_EQ(contentX(), 0);
}

TEST_F(PageScrollSnapTest, PagesAddedLaterAreLaidOut) {
    Frame();
    Image* extra = MakeImage("Page", *content, Vector2(0), Vector2(10, 10));
    // Lets the component pick up the fourth page. Page 3 has to be counted before GoToScreen(3),
    // which clamps to the known pages.
    Frame();
    EXPECT_EQ(snap->pageCount(), 4);
    snap->GoToScreen(3);
    Settle();
    ExpectRectNear(extra->rectTransform()->screenRect(), {240, 760, 600, 400});
}

}  // namespace
}  // namespace nf::test
