#pragma once
#include <string>
#include <vector>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nf {

class AudioBackend;
class EngineHost;
class GlRenderer;
class SdlEventPump;
class SdlWindow;
class TtfFontCache;

// The game in a window: SDL events in, the world's frame, the GL picture out. While it is open, UI text
// is measured with the fonts it draws with.
class DesktopFrontEnd {
public:
    // The window's icon under the content root, written by the content generator.
    static constexpr const char* kIconPath = "Textures/AppIcon.png";

    struct Settings {
        int width = 540;
        int height = 960;
        bool vsync = true;
    };

    // Opens the window and the renderer; null with `error` set when there is no usable display or GL.
    static std::unique_ptr<DesktopFrontEnd> Open(const Settings& settings, std::string& error);
    // SDL_mixer on the sound device; without a usable device, null (the null backend) and one warning.
    static std::unique_ptr<AudioBackend> OpenAudio();
    // The system's preferred languages, most preferred first, as tags ("de-AT", "ru"); empty when the
    // system names none.
    static std::vector<std::string> PreferredLanguages();
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    // The size of the picture in pixels (the engine's screen size).
    void DrawableSize(int& width, int& height) const;
    // Starts taking events into the host's world.
    void Attach(EngineHost& host);
    // Sends the app to the background (paused, fingers dropped) or brings it back, as losing and
    // regaining the window's focus does.
    void SetBackground(bool background);

    // One frame: events, the world's frame, the picture. False once the window was closed.
    bool Frame();
    // One frame whose picture is also written to `file` as PNG. False with `error` naming the file when
    // the window was closed or the file could not be written; a file that cannot be written runs no frame.
    bool FrameWithScreenshot(const std::filesystem::path& file, std::string& error);
    // Frames until the window is closed, or `frames` frames (1 when only `screenshot` is given); then
    // the picture of the last frame goes to `screenshot` when given. Returns the exit code: 1 with the
    // error logged when the picture was asked for and not written (the file cannot be written, or
    // the window was closed before the last frame).
    int Run(std::optional<int> frames, const std::optional<std::filesystem::path>& screenshot);
    const GlRenderer& renderer() const { return *m_Renderer; }

private:
    DesktopFrontEnd() = default;
    bool RunFrame(const std::function<void()>& beforeSwap);
    // One frame whose picture goes to `file`, already prepared (Screenshot::PrepareFile).
    bool CaptureFrame(const std::filesystem::path& file, std::string& error);

    std::unique_ptr<SdlWindow> m_Window;
    std::shared_ptr<TtfFontCache> m_Fonts;
    std::unique_ptr<GlRenderer> m_Renderer;
    std::unique_ptr<SdlEventPump> m_Events;
    EngineHost* m_Host = nullptr;
};

}  // namespace nf
