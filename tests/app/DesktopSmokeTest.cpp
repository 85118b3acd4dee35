// The game in its window: the picture of the engine test scene, the window driver's screenshots and
// what start-up reports to the log file. The DesktopSmoke cases need a display: CTest runs them under
// xvfb-run as "desktop_smoke"; elsewhere they are skipped when DISPLAY is not set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "engine/host/EngineHost.h"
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

// The whole file; empty when it cannot be read.
std::string ReadFile(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The camera's background colour in the engine test scene (0.16, 0.22, 0.34).
constexpr Color32 kBackground{41, 56, 87, 255};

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

    // The game in its window on the engine test scene, with `extra` arguments.
    std::unique_ptr<test::ChildProcess> Launch(std::vector<std::string> extra,
                                               const std::vector<std::pair<std::string, std::string>>& env = {}) {
        std::vector<std::string> args = {"--content", NF_CONTENT_DIR, "--data-dir", (m_Dir / "data").string(),
                                         "--seed", "7", "--scene", "EngineTest"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto game = std::make_unique<test::ChildProcess>(test::ChildProcess::BuiltProgram("app/nimbus-fold"), args,
                                                         m_Dir / "stderr.txt", env);
        EXPECT_TRUE(game->started());
        return game;
    }
    // Runs the engine test scene in the window for `frames` frames and reads the screenshot.
    Picture Shoot(int frames) {
        const fs::path shot = m_Dir / "shot.png";
        EXPECT_EQ(Launch({"--screenshot", shot.string(), "--frames", std::to_string(frames)})->Wait(60), 0) << StdErr();
        return Load(shot);
    }
    Picture Load(const fs::path& file) const {
        const std::string bytes = ReadFile(file);
        std::string error;
        Picture p{Texture2D::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), error)};
        EXPECT_TRUE(p.texture) << file << ": " << error << "\n" << StdErr();
        return p;
    }
    std::string StdErr() const { return ReadFile(m_Dir / "stderr.txt"); }

    fs::path m_Dir;
};

TEST_F(DesktopSmoke, EngineTestSceneShowsMeshesLineParticlesAndText) {
    const Picture p = Shoot(30);
    ASSERT_TRUE(p.texture);
    ASSERT_EQ(p.texture->width(), 540);
    ASSERT_EQ(p.texture->height(), 960);

    // The background away from everything drawn.
    const Color32 background = kBackground;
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

TEST_F(DesktopSmoke, WindowDriverWritesScreenshotsAndRefusesUnwritablePaths) {
    auto game = Launch({"--driver"});
    auto ask = [&](const nlohmann::json& request) {
        game->WriteLine(request.dump());
        const std::optional<std::string> line = game->ReadLine(60);
        EXPECT_TRUE(line) << "no answer to " << request.dump() << "\n" << StdErr();
        return nlohmann::json::parse(line.value_or("null"), nullptr, false);
    };
    const fs::path shot = m_Dir / "shots" / "first.png";
    const nlohmann::json written = ask({{"op", "screenshot"}, {"path", shot.string()}});
    EXPECT_EQ(written["ok"], true) << written.dump();
    EXPECT_EQ(written["frame"], 1);
    const Picture p = Load(shot);
    ASSERT_TRUE(p.texture);
    EXPECT_EQ(p.texture->width(), 540);
    EXPECT_EQ(p.texture->height(), 960);
    EXPECT_LE(Distance(p.At(8, 300), kBackground), 3);

    // The picture just written is a file, so no folder can be made under it.
    const std::string unwritable = (shot / "second.png").string();
    const nlohmann::json refused = ask({{"op", "screenshot"}, {"path", unwritable}});
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(Occurrences(refused.value("error", ""), unwritable), 1u) << refused.dump();
    EXPECT_EQ(ask({{"op", "state"}})["frame"], 1) << "the refused screenshot ran no frame";
    EXPECT_EQ(ask({{"op", "quit"}})["ok"], true);
    EXPECT_EQ(game->Wait(60), 0) << StdErr();
}

// The collection browser's cards show their toys: each open card's studio camera draws into the card's
// render texture, which the card's picture shows inside the scroll view; a locked card shows its lock.
TEST_F(DesktopSmoke, BrowserCardsShowTheirToysDrawnIntoTheirPictures) {
    const nlohmann::json rocket = {{"collection_id", 1}, {"series_type", 1}, {"is_paint_complete", true},
                                   {"obtained_parts", {1, 2, 3}}};
    const nlohmann::json user = {{"available_daily_collection", 1},
                                 {"main_series_progress",
                                  {{"type", 1}, {"current_collection_id", 2}, {"collection_progress", {{"1", rocket}}}}}};
    fs::create_directories(m_Dir / "data");
    std::ofstream(m_Dir / "data" / "preferences.json")
        << nlohmann::json{{"values", {{"CLEARED_DATA", {{"int", 2}}}, {"USER_DATA", {{"text", user.dump()}}}}}, {"version", 1}}
               .dump();
    const fs::path shot = m_Dir / "browser.png";
    test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                            {"--content", NF_CONTENT_DIR, "--data-dir", (m_Dir / "data").string(), "--seed", "7",
                             "--scene", "Collection", "--screenshot", shot.string(), "--frames", "10"},
                            m_Dir / "stderr.txt");
    ASSERT_EQ(game.Wait(60), 0) << StdErr();
    const Picture p = Load(shot);
    ASSERT_TRUE(p.texture);
    // The rocket's red nose in the first card's picture (the top-left card); none in the locked second.
    auto red = [](Color32 c) { return c.r > 170 && c.g < 100 && c.b < 100; };
    EXPECT_GT(p.Count(27, 176, 170, 320, red), 150);
    EXPECT_EQ(p.Count(199, 176, 342, 320, red), 0);
    const std::string log = ReadFile(m_Dir / "data" / EngineHost::kLogFile);
    EXPECT_EQ(log.find("framebuffer"), std::string::npos) << log;
}

TEST_F(DesktopSmoke, TheNoSoundWarningAndTheFramesRunReachTheLogFile) {
    EXPECT_EQ(Launch({"--frames", "3"}, {{"SDL_AUDIODRIVER", "nf-no-such-driver"}})->Wait(60), 0) << StdErr();
    const std::string log = ReadFile(m_Dir / "data" / EngineHost::kLogFile);
    EXPECT_NE(log.find("the game runs without sound"), std::string::npos) << log;
    EXPECT_NE(log.find("3 frames in"), std::string::npos) << log;
}

// Needs no display: the window is refused by the video driver asked for.
TEST(DesktopStartUp, AWindowThatCannotOpenIsReportedInTheLogFile) {
    const fs::path dir = fs::temp_directory_path() / ("nf-desktop-start-up-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                            {"--content", NF_CONTENT_DIR, "--data-dir", (dir / "data").string(), "--seed", "7",
                             "--scene", "EngineTest", "--frames", "1"},
                            dir / "stderr.txt", {{"SDL_VIDEODRIVER", "nf-no-such-driver"}});
    EXPECT_NE(game.Wait(60), 0);
    const std::string log = ReadFile(dir / "data" / EngineHost::kLogFile);
    EXPECT_NE(log.find("[error] window: SDL video cannot start"), std::string::npos) << log;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nf
