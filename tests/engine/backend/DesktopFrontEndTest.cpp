// The window's frame loop and its screenshot; needs a display (CTest runs it under xvfb-run as
// "desktop_gl").
#include "engine/backend/sdl_gl/DesktopFrontEnd.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

// Counts overlapping matches too, because the search goes on one character after the last match:
// "aa" occurs twice in "aaa". The tests use it to check that an error names the file once, neither
// leaving it out nor repeating it as messages are wrapped.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Gives a test a scratch folder and, through Open, a host running in a real window. The folder
// name contains the process id, so test processes running at the same time do not delete each
// other's files.
class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display; CTest runs it under xvfb-run (desktop_gl)";
        m_Dir = fs::temp_directory_path() / ("nf-desktop-run-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override {
        Close();
        // TearDown also runs after a skip in SetUp, when the folder was never chosen and the path
        // is still empty.
        if (!m_Dir.empty()) fs::remove_all(m_Dir);
    }

    // A fresh host in a fresh window, at frame 0.
    bool Open() {
        // A test may call Open repeatedly, once for each case of a table; the old host and window
        // go first.
        Close();
        EngineHostSettings settings;
        settings.contentDir = NF_SOURCE_DIR "/tests/engine/host/content";
        settings.seed = 1;
        m_Host = std::make_unique<EngineHost>(std::move(settings));
        std::string error;
        m_Desktop = DesktopFrontEnd::Open({160, 284, false}, error);
        if (!m_Desktop) {
            ADD_FAILURE() << error;
            return false;
        }
        // The window is attached before the host starts, so it is already in place when the first
        // scene comes up.
        m_Desktop->Attach(*m_Host);
        return m_Host->Start("DriverTest");
    }
    // The host ends before the window, as in the game.
    void Close() {
        m_Host.reset();
        m_Desktop.reset();
    }

    // The window is closed (as by its close button) during frame `frame`; never when 0.
    void CloseDuringFrame(int frame) {
        if (frame <= 0) return;
        // The hook belongs to the current world, so it must be added after Open and goes away with
        // that host. The quit event is only queued: the frame in progress still completes, and the
        // front end sees the event when it next pumps events. Closing during frame 1 therefore
        // leaves a frame count of 1.
        m_Host->world().AddPhaseHook(FramePhase::Update, [this, frame] {
            if (m_Host->world().time().frameCount != frame) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }
    // A path no file can be written to: its folder would be inside a regular file.
    fs::path Unwritable() const {
        // Creating the regular file is what makes the path unusable, since no folder can be made
        // at a name taken by a file.
        const fs::path blocker = m_Dir / "blocker";
        std::FILE* f = std::fopen(blocker.c_str(), "w");
        if (f) std::fclose(f);
        return blocker / "shot.png";
    }

    fs::path m_Dir;
    std::unique_ptr<EngineHost> m_Host;
    std::unique_ptr<DesktopFrontEnd> m_Desktop;
};

// With three frames asked for, closing during frame 2 means that the third, which would give the
// picture, never runs, so the count stays at 2. The unwritable path has to be noticed before the
// first frame, hence a count of 0.
TEST_F(DesktopRun, AScreenshotRunFailsWhenThePictureIsNotWritten) {
    struct Case {
        const char* what;
        int closeDuring;  // 0: the window stays open
        bool unwritable;
        int exitCode;
        int framesRun;
        const char* errorMentions;  // "": no error
    };
    const Case cases[] = {
        {"the picture of the last frame", 0, false, 0, 3, ""},
        {"closed before the last frame", 1, false, 1, 1, "the window was closed after 1 of 3 frames"},
        {"closed just before the picture", 2, false, 1, 2, "the window was closed"},
        {"a file that cannot be written", 0, true, 1, 0, "cannot create its folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Open());
        // The "pictures" folder is not created by the test, so a successful run has to create it.
        const fs::path shot = c.unwritable ? Unwritable() : m_Dir / "pictures" / "shot.png";
        std::error_code ec;
        // Removes the picture left by an earlier case, so that the check for the file speaks of
        // this run. The error code keeps a missing file or an impossible path from throwing.
        fs::remove(shot, ec);
        CloseDuringFrame(c.closeDuring);
        // Taken after Open, so messages from starting up are not mixed with those of the run.
        const uint64_t from = Log::NextIndex();
        EXPECT_EQ(m_Desktop->Run(3, shot), c.exitCode);
        EXPECT_EQ(m_Host->world().time().frameCount, c.framesRun);
        EXPECT_EQ(fs::exists(shot), c.exitCode == 0);
        std::string errors;
        for (const LogLine& line : Log::LinesSince(from))
            if (line.level == LogLevel::Error) errors += line.text + "\n";
        if (*c.errorMentions) {
            EXPECT_NE(errors.find(c.errorMentions), std::string::npos) << errors;
            EXPECT_EQ(Occurrences(errors, shot.string()), 1u) << errors;
        } else {
            EXPECT_EQ(errors, "");
        }
    }
}

TEST_F(DesktopRun, AScreenshotFrameWritesThePictureAndAnUnwritablePathRunsNoFrame) {
    ASSERT_TRUE(Open());
    std::string error;
    const fs::path shot = m_Dir / "frame.png";
    EXPECT_TRUE(m_Desktop->FrameWithScreenshot(shot, error)) << error;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(m_Host->world().time().frameCount, 1);

    const fs::path unwritable = Unwritable();
    // The path is checked before the frame runs, so a refused call leaves the frame count at 1.
    EXPECT_FALSE(m_Desktop->FrameWithScreenshot(unwritable, error));
    EXPECT_EQ(Occurrences(error, unwritable.string()), 1u) << error;
    EXPECT_EQ(m_Host->world().time().frameCount, 1);
    // The target is an existing folder. It must be refused without being replaced, which the last
    // check confirms.
    EXPECT_FALSE(m_Desktop->FrameWithScreenshot(m_Dir, error)) << "a folder is not a file";
    EXPECT_EQ(m_Host->world().time().frameCount, 1);
    EXPECT_TRUE(fs::is_directory(m_Dir));
}

}  // namespace
}  // namespace nf
