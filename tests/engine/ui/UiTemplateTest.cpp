/*
 * Builds a complete UI screen from one JSON text and checks that the live components end up as
 * authored. The set-up parses and instantiates the text again for each test, and the tests reach
 * objects by path below the resulting root. Fields, references between components, input events
 * and cloning are then checked against screen rectangles worked out for a 1080 by 1920 screen.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace nf::test {
namespace {

// A screen authored as a template: fields and in-tree references of the UI components.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "components": [
    {"type": "RectTransform"}, {"type": "CanvasScaler"}, {"type": "Canvas", "fields": {"sortingOrder": 2}},
    {"type": "ToggleGroup"}
  ],
  "children": [
    {"name": "Title", "transform": {"position": [999, 999, 0]},
     "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "anchoredPosition": [0, -20], "sizeDelta": [-40, 100]}},
       {"type": "Text", "fields": {"text": "LEVEL 3", "fontSize": 60, "alignment": 4}}]},
    {"name": "Progress",
     "components": [
       {"type": "RectTransform", "fields": {"sizeDelta": [800, 40]}},
       {"type": "Slider", "fields": {"fillRect": "Progress/Fill", "maxValue": 1, "value": 3}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Easy",
     "components": [
       {"type": "RectTransform", "fields": {"anchoredPosition": [-100, -400], "sizeDelta": [150, 150]}},
       {"type": "Image"}, {"type": "Toggle", "fields": {"isOn": true, "group": ""}}]},
    {"name": "Drag",
     "components": [
       {"type": "RectTransform", "fields": {"anchoredPosition": [100, -400], "sizeDelta": [150, 150]}},
       {"type": "Image"}, {"type": "Toggle", "fields": {"isOn": false, "group": ""}}]},
    {"name": "List",
     "components": [
       {"type": "RectTransform", "fields": {"sizeDelta": [600, 400], "anchoredPosition": [0, 400]}},
       {"type": "Image"}, {"type": "RectMask2D"},
       {"type": "ScrollRect", "fields": {"content": "List/Content", "movementType": 2}}],
     "children": [{"name": "Content", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "sizeDelta": [0, 1000]}}]}]}
  ]
})";

class UiTemplateTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto parsed = Template::ParseText(kScreen, "Scenes/UiTest.json");
        // Stops here on a parse error, because value() is read on the next step.
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        root = Instantiate(*parsed.value(), nullptr, *world);
        ASSERT_NE(root, nullptr);
    }
    template <class T>
    T* Get(const std::string& path) const {
        // The path is relative to the root, so the root's own name is left out: "Progress/Fill",
        // not "Screen/Progress/Fill". A path that leads nowhere gives null.
        Transform* t = root->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    GameObject* root = nullptr;
};

// The title's anchors span the full width at the top edge. Its width is 1080 - 40 = 1040, which
// leaves 20 on each side. Its top pivot sits 20 below 1920, at 1900, so the lower edge is at 1900
// - 100 = 1800.
TEST_F(UiTemplateTest, AuthoredFieldsAndReferencesTakeEffect) {
    // The rect fields win over the template's transform position.
    ExpectRectNear(Get<RectTransform>("Title")->screenRect(), {20, 1800, 1040, 100});
    // The template gives the alignment as the number 4, which has to arrive as this enum value.
    EXPECT_EQ(Get<Text>("Title")->alignment, TextAnchor::MiddleCenter);

    auto* slider = Get<Slider>("Progress");
    EXPECT_EQ(slider->value(), 1);  // the authored 3 is clamped to the range
    // The reference is authored as a path from the root and must resolve to the very component
    // that Get finds, not to a copy.
    EXPECT_EQ(slider->fillRect.Get(), Get<RectTransform>("Progress/Fill"));
    // No anchors are authored for Fill. The slider sets them from its value, and a full slider
    // stretches the fill to the far corner.
    EXPECT_EQ(Get<RectTransform>("Progress/Fill")->anchorMax(), Vector2(1, 1));

    auto* scroll = Get<ScrollRect>("List");
    EXPECT_EQ(scroll->content.Get(), Get<RectTransform>("List/Content"));
    EXPECT_EQ(scroll->movementType, MovementType::Clamped);
    // Position 0 is the bottom end. The content is 1000 high in a view of 400, so it has to move
    // up by 1000 - 400 = 600.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Get<RectTransform>("List/Content")->anchoredPosition().y, 600, 0.01f);
}

TEST_F(UiTemplateTest, AuthoredToggleGroupWorksThroughTheEventSystem) {
    auto* easy = Get<Toggle>("Easy");
    auto* drag = Get<Toggle>("Drag");
    // The switching below depends on this reference, so it is checked before the tap.
    ASSERT_EQ(easy->group(), root->GetComponent<ToggleGroup>());
    std::vector<std::string> log;
    // The listeners join after instantiation, so the authored isOn values leave nothing in the
    // log.
    easy->onValueChanged.AddListener([&](bool on) { log.push_back(on ? "easy on" : "easy off"); });
    drag->onValueChanged.AddListener([&](bool on) { log.push_back(on ? "drag on" : "drag off"); });
    // Drag sits at (100, -400) from the screen centre (540, 960), which makes (640, 560).
    Tap(Vector2(640, 560));  // the Drag toggle
    // The order counts: the toggle that loses its place reports before the one that was tapped.
    EXPECT_EQ(log, (std::vector<std::string>{"easy off", "drag on"}));
}

TEST_F(UiTemplateTest, CloneKeepsAPositionSetThroughTheTransform) {
    auto* title = Get<RectTransform>("Title");
    title->transform().SetLocalPosition(Vector3(0, 700, 0));  // moved directly, e.g. by a tween
    // The copy gets the same parent as the original, so equal anchored positions must also give
    // equal screen rectangles.
    GameObject* copy = Clone(title->gameObject(), &root->transform());
    ASSERT_NE(copy, nullptr);
    auto* rt = copy->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchoredPosition(), title->anchoredPosition());
    ExpectRectNear(rt->screenRect(), title->screenRect());
}

}  // namespace
}  // namespace nf::test
