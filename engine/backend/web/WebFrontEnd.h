#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl_gl/DesktopFrontEnd.h"
#include "engine/host/EngineHost.h"

namespace nf {

class AutomationDriver;

// The game in a browser page: the canvas is the window (SDL2 on WebGL 2), the data folder lives in the
// browser's IndexedDB (WebStorage), and the browser calls the frames, one per animation frame. The page
// (web/index.html) shows the loading screen until the first frame, an error text when the game cannot
// start, pauses and resumes the game as it is hidden and shown, and with ?driver=1 offers
// window.nimbusFold.request(line), answered by the automation driver.
class WebFrontEnd {
public:
    struct Settings {
        EngineHostSettings host;  // its dataDir is the folder kept in IndexedDB
        std::optional<std::string> startScene;
        DesktopFrontEnd::Settings window;
        bool driver = false;
        // Called once the game has started (the bot, when asked for, starts here).
        std::function<void(EngineHost&)> started;
    };

    // Mounts the data folder and hands the browser the frames; returns at once. The front end lives
    // until the page goes.
    static void Launch(Settings settings);

    // The page left the screen: the game goes to the background (paused, its data saved and stored).
    void PageHidden();
    // The page is back: the game returns to the foreground.
    void PageShown();
    // The browser's back gesture: the game's back key.
    void Back();
    // One driver request line answered, or an error answer when there is no driver.
    std::string Request(const std::string& line);

    static WebFrontEnd* Running();
    // The game ended before it started (bad options in the address): the page shows the code and the
    // last lines the game wrote.
    static void ShowStopped(int exitCode);

private:
    explicit WebFrontEnd(Settings settings);
    static void AnimationFrame(void* self);
    void Tick();
    bool StartGame();
    void ReportStorageFailures();

    Settings m_Settings;
    // Declared before the host: the window outlives the world and its sound.
    std::unique_ptr<DesktopFrontEnd> m_Window;
    std::unique_ptr<EngineHost> m_Host;
    std::unique_ptr<AutomationDriver> m_Driver;
    enum class Phase { ReadingStorage, Running, Failed } m_Phase = Phase::ReadingStorage;
    bool m_Hidden = false;
};

}  // namespace nf
