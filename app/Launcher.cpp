#include "app/Launcher.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "app/ProgressStateSection.h"
#include "app/autoplay/Autoplay.h"
#include "engine/backend/null/NullAudioBackend.h"
#if defined(__EMSCRIPTEN__)
#include "app/BrowserVibration.h"
#include "engine/backend/web/WebFrontEnd.h"
#include "platform/Platform.h"
#endif
#include "engine/host/AutomationDriver.h"
#include "engine/backend/sdl_gl/DesktopFrontEnd.h"
#include "engine/backend/sdl_gl/GlRenderer.h"
#include "engine/backend/sdl_gl/SdlContentFileSystem.h"
#include "engine/backend/sdl_gl/SdlPreferencePath.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "screens/GameRegistration.h"

namespace nf {

namespace {

int Fail(const std::string& message) {
    std::cerr << "nimbus-fold: " << message << "\n";
    return 1;
}

// Logs the frame rate of a run of `frames` frames.
class FrameRateReport {
public:
    FrameRateReport() : m_Start(std::chrono::steady_clock::now()) {}
    void Log(int frames) const {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
        Log::Info("{} frames in {:.3f} s ({:.1f} frames per second)", frames, seconds,
                  seconds > 0 ? frames / seconds : 0.0);
    }

private:
    std::chrono::steady_clock::time_point m_Start;
};

// The bot, when asked for, playing from the next frame on.
Autoplay* StartAutoplay(const LaunchOptions& options, EngineHost& host) {
    return options.autoplay ? &host.world().AddSystem<Autoplay>(host) : nullptr;
}

void ReportAutoplay(const Autoplay* bot) {
    if (bot) Log::Info("{}", bot->Summary());
}

// A soak run fails on any error line logged while the bot played: 1, with the first line quoted.
int SoakExitCode(const Autoplay* bot) {
    if (!bot || bot->errorsLogged() == 0) return 0;
    return Fail("autoplay saw " + std::to_string(bot->errorsLogged()) + " error line(s); the first: \"" +
                bot->firstError() + "\"");
}

}  // namespace

std::filesystem::path Launcher::ExecutableDir() const {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(m_Argv0, ec);
    return self.parent_path();
}

std::optional<std::string> Launcher::StartScene(const LaunchOptions& options) const {
    if (options.scene) return options.scene;
    if (!EngineHost::StartScene().empty()) return EngineHost::StartScene();
    return std::string(kFallbackScene);
}

bool Launcher::BaseSettings(const LaunchOptions& options, EngineHostSettings& settings) const {
#if defined(__ANDROID__)
    // The content is in the package's assets, which only SDL reads.
    Resources::SetFileSystem(std::make_shared<SdlContentFileSystem>());
    settings.contentDir = options.contentDir.value_or(kAndroidContentDir);
#elif defined(__EMSCRIPTEN__)
    // The content pack is unpacked into the page's file system before the game starts.
    settings.contentDir = kWebContentDir;
    settings.dataDir = kWebDataDir;
#else
    const std::optional<std::filesystem::path> content = ResolveContentDir(options.contentDir, ExecutableDir());
    if (!content) {
        std::string tried;
        for (const std::filesystem::path& candidate : ContentDirCandidates(ExecutableDir()))
            tried += (tried.empty() ? "" : ", ") + candidate.string();
        Fail("no content folder found (looked in " + tried + "); give --content");
        return false;
    }
    settings.contentDir = *content;
    std::error_code ec;
    if (!std::filesystem::is_directory(settings.contentDir, ec)) {
        Fail("the content folder " + settings.contentDir.string() + " does not exist (see --content)");
        return false;
    }
#endif
    if (!settings.dataDir)
        settings.dataDir = options.dataDir ? options.dataDir : DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!settings.dataDir) settings.dataDir = SdlPreferencePath();
    if (!settings.dataDir) {
        Fail("no folder for the player's data: set HOME or XDG_DATA_HOME, or give --data-dir");
        return false;
    }
    settings.seed = options.seed;
    settings.clockStart = options.clock;
    settings.language = options.language;
    // The bot moves the clock on day by day to play the daily series.
    settings.settableClock = options.driver || options.autoplay || options.clock.has_value();
    return true;
}

int Launcher::Run(const LaunchOptions& options) {
    EngineHostSettings settings;
    if (!BaseSettings(options, settings)) return 1;
    RegisterProgressStateSection();
    RegisterGame();
#if defined(__EMSCRIPTEN__)
    return RunWeb(options, std::move(settings));
#else
    return options.headless ? RunHeadless(options, std::move(settings)) : RunDesktop(options, std::move(settings));
#endif
}

int Launcher::RunHeadless(const LaunchOptions& options, EngineHostSettings settings) {
    if (!options.driver && !options.frames) return Fail("--headless needs --driver or --frames N");
    settings.screenWidth = options.width.value_or(kHeadlessWidth);
    settings.screenHeight = options.height.value_or(kHeadlessHeight);
    settings.openAudio = [] { return std::make_unique<NullAudioBackend>(); };
    EngineHost host(std::move(settings));
    const bool started = host.Start(StartScene(options));
    if (options.driver) {
        // A failed start is in the log the first state answer reports; the session still runs.
        AutomationDriver driver(host, [&host] {
            host.Frame();
            return true;
        });
        return driver.Run(std::cin, std::cout);
    }
    if (!started) return 1;
    const Autoplay* bot = StartAutoplay(options, host);
    FrameRateReport report;
    // The run ends early once the bot has nothing left to play.
    for (int i = 0; i < *options.frames && !(bot && bot->finished()); ++i) host.Frame();
    report.Log(host.world().time().frameCount);
    ReportAutoplay(bot);
    return SoakExitCode(bot);
}

int Launcher::RunDesktop(const LaunchOptions& options, EngineHostSettings settings) {
    DesktopFrontEnd::Settings window;
    window.width = options.width.value_or(kWindowWidth);
    window.height = options.height.value_or(kWindowHeight);
    // Measured and scripted runs go as fast as they can, with fixed frames so pictures repeat.
    const bool fixedFrames = options.frames || options.driver;
    window.vsync = !fixedFrames;
    if (!fixedFrames) settings.frameClock = std::make_unique<RealFrameClock>();
    // Measured and scripted runs keep to the language they are given, so their pictures repeat.
    if (!fixedFrames) settings.systemLanguages = DesktopFrontEnd::PreferredLanguages();
    settings.openAudio = &DesktopFrontEnd::OpenAudio;

    // The host opens the log file first, so the sound and window start-up report to it; the window,
    // declared before the host, still outlives the world and its sound.
    std::unique_ptr<DesktopFrontEnd> desktop;
    EngineHost host(std::move(settings));
    std::string error;
    desktop = DesktopFrontEnd::Open(window, error);
    if (!desktop) {
        Log::Error("{}", error);
        return 1;
    }
    desktop->Attach(host);
    const bool started = host.Start(StartScene(options));
    if (options.driver) {
        AutomationDriver driver(
            host, [&desktop] { return desktop->Frame(); },
            [&desktop](const std::filesystem::path& file, std::string& shotError) {
                return desktop->FrameWithScreenshot(file, shotError);
            });
        return driver.Run(std::cin, std::cout);
    }
    if (!started) return 1;
    const Autoplay* bot = StartAutoplay(options, host);
    FrameRateReport report;
    const int code = desktop->Run(options.frames, options.screenshot);
    ReportAutoplay(bot);
    if (options.frames) {
        report.Log(host.world().time().frameCount);
        const GlRenderer::Stats& s = desktop->renderer().stats();
        Log::Info("Last frame: {} cameras, {} mesh draws, {} lines, {} particles, {} canvases, {} images, "
                  "{} text pieces",
                  s.cameras, s.meshDraws, s.lineRenderers, s.particles, s.canvases, s.images, s.textPieces);
    }
    return code;
}

#if defined(__EMSCRIPTEN__)
int Launcher::RunWeb(const LaunchOptions& options, EngineHostSettings settings) {
    WebFrontEnd::Settings web;
    // The page's stylesheet sizes the canvas; this is its size only until the first layout.
    web.window.width = options.width.value_or(kWindowWidth);
    web.window.height = options.height.value_or(kWindowHeight);
    settings.frameClock = std::make_unique<RealFrameClock>();
    settings.openAudio = &DesktopFrontEnd::OpenAudio;
    web.host = std::move(settings);
    web.startScene = StartScene(options);
    web.driver = options.driver;
    web.started = [options](EngineHost& host) {
        // In place of the offline stand-in the game's start-up installed.
        Platform::Install(std::make_unique<BrowserVibration>());
        StartAutoplay(options, host);
    };
    WebFrontEnd::Launch(std::move(web));
    return 0;
}
#endif

}  // namespace nf
