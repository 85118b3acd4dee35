// The desktop front end's picture of the engine test scene. Needs a display: CTest runs it under
// xvfb-run as "desktop_smoke"; elsewhere it is skipped when DISPLAY is not set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "ChildProcess.h"
#include "engine/render/Texture2D.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

struct Picture {
    std::shared_ptr<Texture2D> texture;
    // Pixel by image row from the top, as a viewer shows it.
    Color32 At(int x, int yFromTop) const { return texture->GetPixel32(x, texture->height() - 1 - yFromTop); }
    // Pixels in [x0,x1)×[y0,y1) (rows from the top) that satisfy `test`.
    template <class Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class DesktopSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display; CTest runs it under xvfb-run (desktop_smoke)";
        m_Dir = fs::temp_directory_path() / ("nf-desktop-smoke-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override {
        if (!m_Dir.empty()) fs::remove_all(m_Dir);
    }

    // Runs the game in its window for `frames` frames and reads the screenshot.
    Picture Shoot(const std::string& scene, int frames) {
        const fs::path shot = m_Dir / "shot.png";
        test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                                {"--content", NF_CONTENT_DIR, "--data-dir", (m_Dir / "data").string(), "--seed", "7",
                                 "--scene", scene, "--screenshot", shot.string(), "--frames", std::to_string(frames)},
                                m_Dir / "stderr.txt");
        EXPECT_TRUE(game.started());
        EXPECT_EQ(game.Wait(60), 0) << StdErr();
        std::ifstream file(shot, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        Picture p{Texture2D::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), error)};
        EXPECT_TRUE(p.texture) << error << "\n" << StdErr();
        return p;
    }
    std::string StdErr() const {
        std::ifstream f(m_Dir / "stderr.txt");
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path m_Dir;
};

TEST_F(DesktopSmoke, EngineTestSceneShowsMeshesLineParticlesAndText) {
    const Picture p = Shoot("EngineTest", 30);
    ASSERT_TRUE(p.texture);
    ASSERT_EQ(p.texture->width(), 540);
    ASSERT_EQ(p.texture->height(), 960);

    // The camera's background colour (0.16, 0.22, 0.34) away from everything drawn.
    const Color32 background{41, 56, 87, 255};
    EXPECT_LE(Distance(p.At(8, 300), background), 3);
    EXPECT_LE(Distance(p.At(530, 160), background), 3);

    std::set<uint32_t> colours;
    for (int y = 0; y < 960; y += 4)
        for (int x = 0; x < 540; x += 4) {
            const Color32 c = p.At(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 200u) << "the picture is nearly blank";

    auto differs = [&](Color32 c) { return Distance(c, background) > 60; };
    // The lit, textured crate fills the middle; its top face is lit brighter than its right face.
    EXPECT_GT(p.Count(170, 330, 370, 530, differs), 200 * 200 * 9 / 10);
    auto brightness = [&](int x, int y) { const Color32 c = p.At(x, y); return c.r + c.g + c.b; };
    int topFace = 0, rightFace = 0;
    for (int i = 0; i < 20; ++i) {
        topFace += brightness(200 + i * 3, 290);
        rightFace += brightness(410, 400 + i * 5);
    }
    EXPECT_GT(topFace, rightFace * 13 / 10);
    // The texture: both checker colours of the crate (orange and cream) appear on its faces.
    auto orange = [](Color32 c) { return c.r > 100 && c.r * 10 > c.g * 14 && c.g > c.b * 2; };
    auto cream = [](Color32 c) { return c.r > 110 && std::abs(c.r - c.g) < 25 && c.b > 90 && c.b <= c.r; };
    EXPECT_GT(p.Count(60, 250, 480, 630, orange), 10000);
    EXPECT_GT(p.Count(60, 250, 480, 630, cream), 10000);

    // The grayscale material: the small crate at the top left shows its texture without colour.
    auto gray = [&](Color32 c) { return differs(c) && std::abs(c.r - c.g) < 6 && std::abs(c.g - c.b) < 6; };
    EXPECT_GT(p.Count(40, 140, 180, 250, gray), 5000);
    EXPECT_EQ(p.Count(40, 140, 180, 250, orange), 0);

    // The laser line from yellow to red across the lower middle.
    auto yellow = [](Color32 c) { return c.r > 220 && c.g > 200 && c.b < 120; };
    auto red = [](Color32 c) { return c.r > 220 && c.g < 120 && c.b < 100; };
    EXPECT_GT(p.Count(0, 640, 120, 720, yellow), 100);
    EXPECT_GT(p.Count(420, 640, 540, 720, red), 100);

    // Particles: warm, blended discs below the line.
    auto warm = [&](Color32 c) { return c.r > 140 && c.b < 110 && differs(c); };
    EXPECT_GT(p.Count(150, 690, 390, 830, warm), 500);

    // UI text: the white title with its gold coloured word, and the caption on the faded panel.
    auto white = [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    auto gold = [](Color32 c) { return c.r > 230 && c.g > 180 && c.g < 230 && c.b < 100; };
    EXPECT_GT(p.Count(60, 40, 300, 120, white), 500);
    EXPECT_GT(p.Count(320, 40, 480, 120, gold), 500);
    EXPECT_EQ(p.Count(320, 40, 480, 120, white), 0) << "the colour tag did not colour its word";
    auto caption = [](Color32 c) { return c.b > 200 && c.g > 200 && c.r > 150 && c.r < 230; };
    EXPECT_GT(p.Count(100, 850, 440, 910, caption), 300);
    // The panel behind the caption darkens the background.
    const Color32 panel = p.At(45, 845);
    EXPECT_LT(panel.r + panel.g + panel.b, background.r + background.g + background.b - 60);
}

}  // namespace
}  // namespace nf
