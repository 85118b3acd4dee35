/*
 * Runs the UI tweens frame by frame on a small canvas with one image and checks the values they
 * leave behind. Each test starts tweens, steps the fixture's frames at 60 per second, and compares
 * either a midway value or the resting one.
 */
#include <vector>

#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace nf::test {
namespace {

class UiTweensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        image = MakeImage("Image", *canvas, Vector2(0), Vector2(100, 100));
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(UiTweensTest, FadeChangesOnlyAlpha) {
    image->color = Color(0.2f, 0.4f, 0.6f, 1);
    // Linear easing makes the midpoint predictable: 15 of 30 frames take alpha from 1 to 0.5.
    UiTweens::Fade(*image, 0, 0.5f).SetEase(Ease::Linear);
    Frame(15);  // 0.25 s
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    Frame(30);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(UiTweensTest, CanvasGroupFadeAndAnchoredMove) {
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0;
    UiTweens::Fade(*group, 1, 0.5f);
    UiTweens::AnchorPos(*image->rectTransform(), Vector2(300, -200), 0.5f);
    UiTweens::SizeDelta(*image->rectTransform(), Vector2(50, 60), 0.5f);
    // The three tweens run side by side for 30 frames each, so 40 frames finish them all and exact
    // comparison is possible.
    Frame(40);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(image->rectTransform()->anchoredPosition(), Vector2(300, -200));
    EXPECT_EQ(image->rectTransform()->size(), Vector2(50, 60));
}

TEST_F(UiTweensTest, SliderValueIsClampedAndReported) {
    auto* slider = image->gameObject().AddComponent<Slider>();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    UiTweens::Value(*slider, 5, 0.25f).SetEase(Ease::Linear);
    Frame(20);
    // The target 5 lies above the slider's upper limit of 1, so the tween ends at the limit.
    EXPECT_EQ(slider->value(), 1);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1);
    // Intermediate reports must be clamped too, not just the last one.
    for (float v : reported) EXPECT_LE(v, 1);
}

TEST_F(UiTweensTest, ShakeReturnsToRestAndTweensDieWithTheirTarget) {
    RectTransform* rt = image->rectTransform();
    rt->SetAnchoredPosition(Vector2(10, 20));
    UiTweens::ShakeAnchorPos(*rt, 0.5f, 10, 10, 40);
    // 10 of the shake's 30 frames have passed, so the position is still displaced.
    Frame(10);
    EXPECT_NE(rt->anchoredPosition(), Vector2(10, 20));
    Frame(30);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));

    bool completed = false;
    UiTweens::Fade(*image, 0, 1).OnComplete([&] { completed = true; });
    Frame(5);
    world->Destroy(&image->gameObject());
    // The fade needs 60 frames and gets 85 in all. It would have completed had it outlived the
    // image.
    Frame(80);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace nf::test
