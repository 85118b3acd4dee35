#pragma once
#include <filesystem>
#include <string>

#include "engine/host/EngineHost.h"
#include "engine/host/LaunchOptions.h"

namespace nf {

// Starts the game the way the command line asks: in the window, headless for a number of frames, or
// as the automation driver (headless or in the window); with --autoplay the bot plays (a demo in the
// window, a soak run headless that ends with the bot's summary line in the log). In the browser the
// page's canvas is the window, and the page's address gives the options (web/index.html).
class Launcher {
public:
    // The desktop's default screen size, portrait 9:16.
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;
    // The headless screen size (the UI's reference resolution).
    static constexpr int kHeadlessWidth = 1080;
    static constexpr int kHeadlessHeight = 1920;
    // Started when the game has not registered its start screen.
    static constexpr const char* kFallbackScene = "EngineTest";
    // The content folder inside an Android package's assets.
    static constexpr const char* kAndroidContentDir = "content";
    // In the browser: the content pack's folder, and the data folder kept in the browser's storage.
    static constexpr const char* kWebContentDir = "/content";
    static constexpr const char* kWebDataDir = "/data";

    explicit Launcher(std::string argv0) : m_Argv0(std::move(argv0)) {}
    // Returns the process exit code.
    int Run(const LaunchOptions& options);

private:
    // Settings shared by every front end; false with a message printed when the folders are unusable.
    bool BaseSettings(const LaunchOptions& options, EngineHostSettings& settings) const;
    int RunHeadless(const LaunchOptions& options, EngineHostSettings settings);
    int RunDesktop(const LaunchOptions& options, EngineHostSettings settings);
#if defined(__EMSCRIPTEN__)
    // Hands the game to the browser and returns at once; the page then runs its frames.
    int RunWeb(const LaunchOptions& options, EngineHostSettings settings);
#endif
    std::optional<std::string> StartScene(const LaunchOptions& options) const;
    std::filesystem::path ExecutableDir() const;

    std::string m_Argv0;
};

}  // namespace nf
