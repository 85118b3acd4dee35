/*
 * Drives a slider through its setters and through touches, and checks the stored value, the
 * reports and the fill rect. Each test starts from the fixture's slider with its untouched range
 * of 0 to 1, and `reported` collects what the listener receives, in order. The fill has no size of
 * its own, so its anchors alone decide how much of the area it covers.
 */
#include <cmath>
#include <vector>

#include "UiFixture.h"

#include "engine/ui/Slider.h"

namespace nf::test {
namespace {

// A slider 800 units wide across the middle of the screen (pixels 140..940), with a fill rect.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        slider = MakeImage("Slider", *canvas, Vector2(0), Vector2(800, 60))->gameObject().AddComponent<Slider>();
        RectTransform* area = MakeRect("FillArea", *slider, Vector2(0), Vector2(0), Vector2(0), Vector2(1));
        fill = MakeRect("Fill", *area, Vector2(0), Vector2(0));
        slider->fillRect.Reset(fill);
        slider->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
    }
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> reported;
};

struct ClampCase {
    const char* name;
    float min, max;
    bool whole;
    float input, expected;
};

TEST_F(SliderTest, ValueIsKeptInItsRange) {
    const ClampCase cases[] = {
        {"inside", 0, 1, false, 0.25f, 0.25f},
        {"below", 0, 1, false, -3, 0},
        {"above", 0, 1, false, 7, 1},
        {"not a number", 0, 1, false, std::nanf(""), 0},
        {"whole numbers round", 0, 10, true, 3.6f, 4},
        {"whole numbers clamp", 0, 10, true, 12.2f, 10},
        {"whole numbers inside a fractional range", 0.5f, 3.5f, true, 0.6f, 1},
        {"no whole number in range", 0.2f, 0.8f, true, 0.5f, 0.5f},
        {"reversed range", 5, -5, false, 9, 5},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a wide range holding 99, so nothing is carried over from the case
        // before. Narrowing the range then pulls 99 to an end, which means the 0 expected for "not
        // a number" comes from the input and is not a leftover value.
        slider->SetWholeNumbers(false);
        slider->SetMinValue(-100);
        slider->SetMaxValue(100);
        slider->SetValueWithoutNotify(99);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
    }
}

TEST_F(SliderTest, ReportsOnlyChangesAndRangeChangesReclamp) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(3);  // clamped to 1
    slider->SetValue(1);
    slider->SetMaxValue(0.8f);  // value re-clamped to 0.8 and reported
    // Five calls give three reports: the second 0.5 repeats the stored value, and so does the 1
    // that follows the clamped 3.
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 1, 0.8f}));
}

TEST_F(SliderTest, FillSpansTheValueShare) {
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
    // A quarter of 800 is 200 px from the left edge at 140; the height of 60 is centred on 960,
    // hence 930.
    ExpectRectNear(fill->screenRect(), {140, 930, 200, 60});
    slider->direction = SliderDirection::RightToLeft;
    slider->SetValue(0.5f);
    EXPECT_EQ(fill->anchorMin(), Vector2(0.5f, 0));
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, PressAndDragSetTheValueAtTheFinger) {
    // 340 is 200 px from the left edge, and 200 / 800 = 0.25.
    Down(Vector2(340, 960));
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    MoveTo(Vector2(740, 960));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    MoveTo(Vector2(2000, 960));  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Up(Vector2(2000, 960));
    slider->SetInteractable(false);
    // This spot would give 0.25 if the slider still listened.
    Tap(Vector2(340, 960));
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
}  // namespace nf::test
