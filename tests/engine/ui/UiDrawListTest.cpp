/*
 * Builds small UI trees and inspects the draw list made from them: which items are in it, in what
 * order, and with what colour, pixel rect and clipping. The list is a snapshot, so each test sets
 * up its objects completely before calling Build. Names identify the items, so they must be unique
 * within a test. The last test stands apart and checks a camera's render target without any UI.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDrawList.h"

namespace nf::test {
namespace {

class UiDrawListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The screen's centre is (270, 480) and a unit is half a pixel, so an image 400 units wide
        // covers 200 px. All pixel values below follow from this.
        Screen::Of(*world).SetSize(540, 960);  // canvas scale 0.5
        canvas = MakeCanvas();
    }
    // Returns the first item of that name, or null when it was left out. The pointer leads into
    // `draws`, so the caller must keep that vector alive and not pass a temporary.
    const UiDrawItem* Find(const std::vector<UiCanvasDraw>& draws, const std::string& name) {
        for (const UiCanvasDraw& d : draws)
            for (const UiDrawItem& item : d.items)
                if (item.object->name == name) return &item;
        return nullptr;
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawListTest, ItemsInHierarchyOrderWithInheritedAlphaAndTint) {
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* back = MakeImage("Back", *canvas, Vector2(0), Vector2(400, 400));
    back->color = Color(1, 0, 0, 0.8f);
    back->SetRendererColor(Color(0.5f, 1, 1, 1));
    Image* front = MakeImage("Front", *back, Vector2(100, 0), Vector2(100, 100));
    (void)front;
    // Fully transparent, so it must not take a place in the list: two items are expected from
    // three images.
    Image* invisible = MakeImage("Invisible", *canvas, Vector2(0), Vector2(100, 100));
    invisible->color.a = 0;

    auto draws = UiDrawList::Build(*world);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].items.size(), 2u);
    EXPECT_EQ(draws[0].items[0].object->name, "Back");
    EXPECT_EQ(draws[0].items[1].object->name, "Front");
    const UiDrawItem& b = draws[0].items[0];
    // Colour times tint times group alpha: red 1 × 0.5 and alpha 0.8 × 0.5 = 0.4.
    EXPECT_EQ(b.color, Color(0.5f, 0, 0, 0.4f));
    // 200 px around the centre (270, 480) start at 170 and 380.
    ExpectRectNear(b.screenRect, {170, 380, 200, 200});
    EXPECT_EQ(b.kind, UiDrawKind::Mesh);
    ASSERT_EQ(b.mesh.vertices.size(), 4u);
    EXPECT_EQ(b.mesh.vertices[0].position, Vector2(170, 380));  // mesh already in pixels
    // Front takes only the group's 0.5; the 0.8 and the tint of its parent Back are not passed on.
    EXPECT_EQ(draws[0].items[1].color.a, 0.5f);
}

TEST_F(UiDrawListTest, TextPiecesCarryColourFontSizeAndRotation) {
    Text* t = MakeText("Label", *canvas, "Get <color=#00FF00>3</color> keys", Vector2(800, 100));
    t->fontSize = 40;
    t->color = Color(1, 1, 1, 0.5f);
    t->rectTransform()->transform().SetLocalEulerAngles(Vector3(0, 0, 90));
    t->rectTransform()->transform().SetLocalScale(Vector3(2, 2, 1));
    auto draws = UiDrawList::Build(*world);
    const UiDrawItem* item = Find(draws, "Label");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, UiDrawKind::Text);
    EXPECT_FLOAT_EQ(item->fontSizePixels, 40);  // 40 × scale 2 × canvas 0.5
    EXPECT_NEAR(item->rotation, 90, 1e-3f);
    ASSERT_EQ(item->pieces.size(), 3u);
    EXPECT_EQ(item->pieces[1].text, "3");
    EXPECT_EQ(item->pieces[1].color, Color(0, 1, 0, 0.5f));
    // Turned a quarter: the line runs up the screen.
    const Corners& q = item->pieces[0].corners;
    // Corners 0 and 3 are the two ends of an edge that runs along the line, so after the turn they
    // share x and differ in y.
    EXPECT_NEAR(q[0].x, q[3].x, 1e-3f);
    EXPECT_GT(q[3].y, q[0].y);
}

TEST_F(UiDrawListTest, MaskedItemsAreClippedAndHiddenOnesLeftOut) {
    RectTransform* view = MakeRect("View", *canvas, Vector2(0), Vector2(400, 200));
    view->gameObject().AddComponent<RectMask2D>();
    // Spans 50 to 250 units above the centre while the view ends at 100, so part of it shows.
    MakeImage("Half", *view, Vector2(0, 150), Vector2(100, 200));
    // Its centre is at pixel y 780, still on the screen, so only the mask can have removed it.
    // OffScreen is the opposite case: no mask, but far beyond the screen's edge.
    MakeImage("Outside", *view, Vector2(0, 600), Vector2(100, 100));
    MakeImage("OffScreen", *canvas, Vector2(5000, 0), Vector2(100, 100));
    auto draws = UiDrawList::Build(*world);
    const UiDrawItem* half = Find(draws, "Half");
    ASSERT_NE(half, nullptr);
    EXPECT_TRUE(half->clipped);
    // The clip is the view's whole rect, 200 × 100 px, not its overlap with the item, which is
    // only 50 px wide.
    ExpectRectNear(half->clipRect, {170, 430, 200, 100});
    EXPECT_EQ(Find(draws, "Outside"), nullptr);
    EXPECT_EQ(Find(draws, "OffScreen"), nullptr);
}

TEST_F(UiDrawListTest, CanvasesInDrawOrderWithTheirCamera) {
    auto* cam = world->CreateGameObject("UiCamera")->AddComponent<Camera>();
    // The higher sorting order would put this canvas last, yet it is expected first: canvases with
    // a camera come before those without, whatever their order.
    Canvas* onCamera = MakeCanvas("OnCamera", 100);
    onCamera->renderMode = RenderMode::ScreenSpaceCamera;
    onCamera->worldCamera.Reset(cam);
    auto draws = UiDrawList::Build(*world);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].canvas, onCamera);
    EXPECT_EQ(draws[0].camera, cam);
    EXPECT_EQ(draws[1].canvas, canvas);
    EXPECT_EQ(draws[1].camera, nullptr);
}

}  // namespace
}  // namespace nf::test

namespace nf::test {
namespace {

// A raw image draws its texture (a camera's target here) over its rect, showing the part uvRect names,
// and is clipped by a mask like any graphic.
TEST_F(UiDrawListTest, ARawImageDrawsItsTextureAndIsClippedByMasks) {
    Image* view = MakeImage("View", *canvas, Vector2(0), Vector2(400, 400));
    view->gameObject().AddComponent<RectMask2D>();
    auto* picture = MakeRect("Picture", *view, Vector2(0), Vector2(200, 200))->gameObject().AddComponent<RawImage>();
    picture->texture = RenderTexture::CameraTarget(64, 64);
    // The middle half of the texture's width at full height, so u runs from 0.25 to 0.25 + 0.5 =
    // 0.75.
    picture->uvRect = Rect(0.25f, 0, 0.5f, 1);
    // Reaches from pixel y 880 to 980 on a screen 960 tall, so part of it would show if the mask
    // didn't hide it.
    auto* hidden = MakeRect("Hidden", *view, Vector2(0, 900), Vector2(200, 200))->gameObject().AddComponent<RawImage>();
    hidden->texture = picture->texture;

    const std::vector<UiCanvasDraw> draws = UiDrawList::Build(*world);
    const UiDrawItem* item = Find(draws, "Picture");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->kind, UiDrawKind::Mesh);
    EXPECT_EQ(item->texture, picture->texture);
    ASSERT_EQ(item->mesh.vertices.size(), 4u);
    // 200 units are 100 px, so the corner lies 50 px left of and below the centre (270, 480).
    EXPECT_EQ(item->mesh.vertices[0].position, Vector2(220, 430));  // pixels, bottom-left corner
    EXPECT_EQ(item->mesh.vertices[0].uv, Vector2(0.25f, 0));
    EXPECT_EQ(item->mesh.vertices[2].uv, Vector2(0.75f, 1));
    EXPECT_FALSE(Find(draws, "Hidden")) << "outside its mask";
}

TEST(CameraTargetTest, KeepsNoPixelsAndReadsBackBlank) {
    const auto target = RenderTexture::CameraTarget(32, 16);
    EXPECT_EQ(target->width(), 32);
    EXPECT_EQ(target->height(), 16);
    EXPECT_TRUE(target->pixels().empty());
    EXPECT_EQ(target->drawCount(), 0u);
    target->MarkDrawn();
    EXPECT_EQ(target->drawCount(), 1u);
    // The copy has a texel for each pixel although the target holds none, and it is blank even
    // after a draw was marked. (31, 15) is the last texel.
    const auto copy = target->ReadBack();
    ASSERT_EQ(copy->pixels().size(), 32u * 16u);
    EXPECT_EQ(copy->Texel(31, 15), Color32{});
}

}  // namespace
}  // namespace nf::test
