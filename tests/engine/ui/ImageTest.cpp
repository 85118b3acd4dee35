/*
 * Checks the meshes that Image builds for its simple, sliced and filled types, and how sprites are
 * created, parsed and loaded. The image tests change fields on one image, rebuild its mesh and
 * compare covered area, vertex positions and texture coordinates instead of a fixed triangle list.
 * The sprite tests feed valid and invalid rects, borders and JSON, and expect either a sprite or
 * an error text. Textures are put into the Resources cache under a path, so no image file has to
 * be read.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "UiFixture.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace nf::test {
namespace {

// Sums half the absolute cross product of two edges per triangle, so winding does not matter, and
// an empty mesh gives 0. For (-100, -50), (100, -50), (100, 50) that is |200 * 100 - 200 * 0| / 2
// = 10000, half of the 200×100 rect. Overlapping triangles count twice, so a matching total also
// speaks against overlaps.
float Area(const UiMesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

std::shared_ptr<Texture2D> MakeTexture(int w, int h) { return std::make_shared<Texture2D>(w, h, Color::White()); }

// A 200×100 image in the middle of a canvas: local rect (-100, -50) .. (100, 50).
class ImageTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        image = MakeImage("Image", *canvas, Vector2(0), Vector2(200, 100));
    }
    // Builds into a new mesh per call, so a changed image field shows at once, without running a
    // frame.
    UiMesh Mesh() const {
        UiMesh m;
        image->BuildMesh(m);
        return m;
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, SimpleWithoutSpriteIsOneQuadOverTheRect) {
    UiMesh m = Mesh();
    ASSERT_EQ(m.indices.size(), 6u);
    EXPECT_FLOAT_EQ(Area(m), 200 * 100);
    EXPECT_EQ(m.vertices[0].position, Vector2(-100, -50));
    // Vertex 0 is the bottom-left corner and vertex 2 the top-right one. Without a sprite the
    // texture coordinates still run from 0 to 1.
    EXPECT_EQ(m.vertices[2].uv, Vector2(1, 1));
}

TEST_F(ImageTest, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    std::string error;
    auto sprite = Sprite::Create(MakeTexture(64, 64), Rect(0, 0, 64, 64), Vector2(0.5f), Vector4(10, 10, 10, 10), error);
    ASSERT_TRUE(sprite) << error;
    image->SetSprite(sprite);
    image->type = ImageType::Sliced;
    UiMesh m = Mesh();
    // Nine quads in a 3×3 grid, two triangles each.
    EXPECT_EQ(m.indices.size(), 9u * 6);
    std::set<float> xs, us;
    for (const UiVertex& v : m.vertices) {
        xs.insert(v.position.x);
        us.insert(v.uv.x);
    }
    // Sets drop the repeated values and leave the cut lines. The 10-pixel borders stay 10 units
    // wide while the middle stretches to 180, and in the texture the cuts stay at texels 10 and 54
    // of 64.
    EXPECT_EQ(xs, (std::set<float>{-100, -90, 90, 100}));
    EXPECT_EQ(us, (std::set<float>{0, 10.0f / 64, 54.0f / 64, 1}));
    EXPECT_FLOAT_EQ(Area(m), 200 * 100);

    image->fillCenter = false;
    // Without the centre quad the frame is left: 20000 - 14400 = 5600.
    EXPECT_FLOAT_EQ(Area(Mesh()), 200 * 100 - 180 * 80);

    // Borders wider than the rect shrink in proportion.
    image->rectTransform()->SetSizeDelta(Vector2(10, 100));
    // The side borders want 10 + 10 = 20 units of a width of 10, so both are halved to 5 and meet
    // at x 0.
    xs.clear();
    // The loop binds to a data member of the temporary mesh, which keeps the whole mesh alive
    // until the loop ends.
    for (const UiVertex& v : Mesh().vertices) xs.insert(v.position.x);
    EXPECT_EQ(xs, (std::set<float>{-5, 0, 5}));
}

struct FillCase {
    const char* name;
    FillMethod method;
    // The meaning depends on the method: for Horizontal 0 is the left and 1 the right, while for
    // Radial360 1 is the right and 2 the top.
    int origin;
    bool clockwise;
    // Values outside 0..1 are clamped, so 4 fills the whole rect.
    float amount;
};

TEST_F(ImageTest, FilledCoversTheFillAmountOfTheRect) {
    // Radial cases use a square, where a pie's area follows its angle at every eighth of a turn.
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f},
        {"vertical", FillMethod::Vertical, 0, true, 0.75f},
        {"amount above one", FillMethod::Horizontal, 0, true, 4},
        {"radial eighth", FillMethod::Radial360, 2, true, 0.125f},
        {"radial three eighths, anticlockwise", FillMethod::Radial360, 0, false, 0.375f},
        {"radial past three corners", FillMethod::Radial360, 1, true, 0.625f},
        {"radial full", FillMethod::Radial360, 3, true, 1},
        {"nothing", FillMethod::Radial360, 0, true, 0},
    };
    image->type = ImageType::Filled;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool radial = c.method == FillMethod::Radial360;
        Vector2 size = radial ? Vector2(100, 100) : Vector2(200, 100);
        image->rectTransform()->SetSizeDelta(size);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        UiMesh m = Mesh();
        // An eighth of a turn in the 100×100 square is a triangle with two legs of 50, so 1250, or
        // 0.125 of 10000. With an amount of 0 the area is 0.
        EXPECT_NEAR(Area(m), size.x * size.y * std::clamp(c.amount, 0.0f, 1.0f), 0.5f);
        for (const UiVertex& v : m.vertices) {  // texture coordinates follow the position
            // The rect is centred on the origin, so x / width + 0.5 maps it to 0..1. A fill of 0.3
            // from the left ends at x -40, where u is -40 / 200 + 0.5 = 0.3: the sprite is cut
            // off, not squeezed.
            EXPECT_NEAR(v.uv.x, v.position.x / size.x + 0.5f, 1e-4f);
            EXPECT_NEAR(v.uv.y, v.position.y / size.y + 0.5f, 1e-4f);
        }
    }
    // The last case left a square behind. The checks below rely on the 200×100 rect.
    image->rectTransform()->SetSizeDelta(Vector2(200, 100));
    // A quarter from the top, clockwise, is the top-right quarter.
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 2;
    image->fillClockwise = true;
    image->fillAmount = 0.25f;
    for (const UiVertex& v : Mesh().vertices) {
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-4f);
    }
    image->fillOrigin = 1;  // from the right, clockwise: the bottom-right quarter
    for (const UiVertex& v : Mesh().vertices) {
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_LE(v.position.y, 1e-4f);
    }
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 1;
    image->fillAmount = 0.3f;
    // 0.3 of 200 is 60 units, measured from the right edge at 100, so the fill starts at x 40.
    for (const UiVertex& v : Mesh().vertices) EXPECT_GE(v.position.x, 40 - 1e-3f);
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
    std::string error;
    auto sprite = Sprite::Create(MakeTexture(256, 256), Rect(0, 0, 100, 50), Vector2(0.5f), Vector4(0), error);
    ASSERT_TRUE(sprite) << error;
    image->SetSprite(sprite);
    image->rectTransform()->SetSizeDelta(Vector2(200, 200));
    image->preserveAspect = true;
    UiMesh m = Mesh();
    // The 100×50 sprite has an aspect of 2:1. In a 200×200 rect it keeps the full width and is
    // drawn 100 high, centred, hence y from -50 to 50.
    EXPECT_EQ(m.vertices[0].position, Vector2(-100, -50));
    EXPECT_EQ(m.vertices[2].position, Vector2(100, 50));
    EXPECT_EQ(m.vertices[2].uv, Vector2(100.0f / 256, 50.0f / 256));

    // Starts from stretched anchors to show that SetNativeSize pulls anchorMax back onto
    // anchorMin, so the size no longer depends on the parent.
    image->rectTransform()->SetAnchors(Vector2(0), Vector2(1));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size(), Vector2(100, 50));
    EXPECT_EQ(image->rectTransform()->anchorMax(), Vector2(0));
}

TEST(SpriteTest, RectAndBorderMustFitTheTexture) {
    struct Case {
        const char* name;
        Rect rect;
        Vector4 border;
        bool ok;
    };
    // The texture is 64×32. A rect from x 40 with width 32 would end at 72, and side borders of 40
    // + 30 = 70 exceed the sprite's width of 64.
    const Case cases[] = {
        {"whole texture", {0, 0, 64, 32}, {0, 0, 0, 0}, true},
        {"sub rect with border", {32, 0, 32, 32}, {4, 4, 4, 4}, true},
        {"past the right edge", {40, 0, 32, 32}, {0, 0, 0, 0}, false},
        {"empty", {0, 0, 0, 32}, {0, 0, 0, 0}, false},
        {"negative border", {0, 0, 64, 32}, {-1, 0, 0, 0}, false},
        {"borders wider than the sprite", {0, 0, 64, 32}, {40, 0, 30, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto s = Sprite::Create(MakeTexture(64, 32), c.rect, Vector2(0.5f), c.border, error);
        EXPECT_EQ(s != nullptr, c.ok);
        // The error text is filled exactly when creation fails, so callers can print it whenever
        // they get null.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
}

TEST(SpriteTest, JsonDescriptionsNameTheirFaults) {
    Resources::Put<Texture2D>("UI/Atlas.png", MakeTexture(128, 64));
    std::string error;
    auto ok = Sprite::FromJson(nlohmann::json::parse(R"({"texture":"UI/Atlas.png","rect":[64,0,64,64],"border":[8,8,8,8]})"),
                               error);
    ASSERT_TRUE(ok) << error;
    // Texels 64..128 of a 128-wide texture are the right half, and the height of 64 is the full
    // texture.
    EXPECT_EQ(ok->uvRect(), Rect(0.5f, 0, 0.5f, 1));
    EXPECT_TRUE(ok->hasBorder());

    struct Case {
        const char* json;
        const char* expectedInError;
    };
    // Each entry breaks one thing, and the error must name the member at fault. The rect starting
    // at x 100 would end at 164, beyond the width of 128.
    const Case cases[] = {
        {R"({"rect":[0,0,1,1]})", "\"texture\""},
        {R"({"texture":"UI/Atlas.png","rect":[0,0,1]})", "\"rect\""},
        {R"({"texture":"UI/Atlas.png","pivot":["a",0]})", "\"pivot\""},
        {R"({"texture":"UI/Atlas.png","colour":[1,1,1]})", "\"colour\": unknown member"},
        {R"({"texture":"UI/Atlas.png","rect":[100,0,64,64]})", "\"rect\": outside"},
        {R"({"texture":"UI/Missing.png"})", "\"texture\""},
        {R"([1,2])", "expected a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Emptied so that a message from the case before cannot satisfy the search.
        error.clear();
        EXPECT_EQ(Sprite::FromJson(nlohmann::json::parse(c.json), error), nullptr);
        EXPECT_NE(error.find(c.expectedInError), std::string::npos) << error;
    }
}

TEST(SpriteTest, LoadsThroughResources) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "nf_ui_sprite_test";
    fs::create_directories(root / "UI");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(root / "UI" / "Panel.json") << R"({"texture":"UI/Panel.png","border":[2,2,2,2]})";
    Resources::SetRoot(root);
    // Has to come before Put, or it would throw out the texture that the sprite refers to.
    Resources::ClearCache();
    Resources::Put<Texture2D>("UI/Panel.png", MakeTexture(16, 16));
    Sprite::RegisterLoader();
    auto sprite = Resources::Load<Sprite>("UI/Panel.json");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->resourcePath, "UI/Panel.json");
    // The JSON gives no rect, so the sprite takes the whole 16×16 texture.
    EXPECT_EQ(sprite->rect, Rect(0, 0, 16, 16));
    EXPECT_EQ(sprite->border, Vector4(2, 2, 2, 2));
    // Drops the entries made here so that later tests do not find them in the cache.
    Resources::ClearCache();
    fs::remove_all(root);
}

}  // namespace
}  // namespace nf::test
