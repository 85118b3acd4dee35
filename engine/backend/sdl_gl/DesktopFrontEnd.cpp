/*
 * Ties the window, the GL renderer, the event pump and the engine host into one loop. Open makes
 * the window first, then one font cache that the renderer and the text metrics share. Attach adds
 * the host and the pump and has to come before any frame or SetBackground, which rely on them.
 * Each frame goes through RunFrame, and a screenshot hooks in there just before the swap. Run
 * turns a frame count and the outcome of the screenshot into an exit code.
 */
#include "engine/backend/sdl_gl/DesktopFrontEnd.h"

#include <SDL2/SDL.h>
#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/host/EngineHost.h"
#include "engine/backend/sdl_gl/GlRenderer.h"
#include "engine/backend/sdl_gl/Screenshot.h"
#include "engine/backend/sdl_gl/SdlEventPump.h"
#include "engine/backend/sdl_gl/SdlMixerAudioBackend.h"
#include "engine/backend/sdl_gl/SdlWindow.h"
#include "engine/backend/sdl_gl/TtfFontCache.h"
#include "engine/backend/sdl_gl/TtfFontMetrics.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace nf {

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Open(const Settings& settings, std::string& error) {
    std::unique_ptr<DesktopFrontEnd> desktop(new DesktopFrontEnd());
    desktop->m_Window = SdlWindow::Open("Nimbus Fold", settings.width, settings.height, settings.vsync, error);
    if (!desktop->m_Window) return nullptr;
    desktop->m_Fonts = std::make_shared<TtfFontCache>();
    desktop->m_Renderer = GlRenderer::Create(desktop->m_Fonts, error);
    if (!desktop->m_Renderer) return nullptr;
    FontMetrics::Install(std::make_shared<TtfFontMetrics>(desktop->m_Fonts));
    return desktop;
}

std::unique_ptr<AudioBackend> DesktopFrontEnd::OpenAudio() {
    std::string error;
    if (auto mixer = SdlMixerAudioBackend::Open(error)) return mixer;
    Log::Warning("{}; the game runs without sound", error);
    return nullptr;
}

std::vector<std::string> DesktopFrontEnd::PreferredLanguages() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return tags;
    // SDL ends the array with an entry whose language is null. The country may be null too: "de"
    // with "AT" gives "de-AT", "ru" without one gives "ru".
    for (const SDL_Locale* l = locales; l->language; ++l)
        tags.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
    SDL_free(locales);
    return tags;
}

DesktopFrontEnd::~DesktopFrontEnd() {
    // Without a renderer, Open failed before it installed its metrics, so the ones in place are
    // left alone.
    if (m_Renderer) FontMetrics::Install(nullptr);
    m_Events.reset();
    // The renderer's caches delete GL objects as they go, which needs the GL context, so the
    // window goes last.
    m_Renderer.reset();
    m_Fonts.reset();
    m_Window.reset();
}

void DesktopFrontEnd::DrawableSize(int& width, int& height) const { m_Window->DrawableSize(width, height); }

void DesktopFrontEnd::Attach(EngineHost& host) {
    // Borrowed, not owned: the host must outlive the frames run here.
    m_Host = &host;
    m_Events = std::make_unique<SdlEventPump>(SdlEventPump::SizesOf(*m_Window), host.world(), host.input());
    std::string error;
    if (const auto icon = Resources::LoadQuiet<Texture2D>(kIconPath, &error)) m_Window->SetIcon(*icon);
    else Log::Warning("window: no icon ({})", error);
}

void DesktopFrontEnd::SetBackground(bool background) { m_Events->SetPaused(background); }

bool DesktopFrontEnd::RunFrame(const std::function<void()>& beforeSwap) {
    // Events come first so that the world's frame sees them; on false nothing is stepped, drawn or
    // swapped.
    if (!m_Events->Pump()) return false;
    m_Host->Frame();
    const Screen& screen = Screen::Of(m_Host->world());
    m_Renderer->Render(m_Host->world(), screen.width(), screen.height());
    if (beforeSwap) beforeSwap();
    m_Window->Swap();
    return true;
}

bool DesktopFrontEnd::Frame() { return RunFrame({}); }

bool DesktopFrontEnd::FrameWithScreenshot(const std::filesystem::path& file, std::string& error) {
    // No frame runs for a file that cannot be written.
    return Screenshot::PrepareFile(file, error) && CaptureFrame(file, error);
}

bool DesktopFrontEnd::CaptureFrame(const std::filesystem::path& file, std::string& error) {
    bool written = false;
    // The pixels are read before the swap because the back buffer's contents are undefined after
    // it. If the window was closed, the callback does not run and `written` stays false.
    const bool open = RunFrame([&] {
        const Screen& screen = Screen::Of(m_Host->world());
        written = Screenshot::Capture(screen.width(), screen.height()).WritePng(file, error);
    });
    if (!open) error = "screenshot " + file.string() + ": the window was closed";
    if (written) Log::Info("Screenshot written to {}", file.string());
    return open && written;
}

int DesktopFrontEnd::Run(std::optional<int> frames, const std::optional<std::filesystem::path>& screenshot) {
    std::string error;
    if (screenshot) {
        if (!Screenshot::PrepareFile(*screenshot, error)) {
            Log::Error("{}", error);
            return 1;
        }
        if (!frames) frames = 1;
    }
    // Every frame but the last one of a screenshot run, which is taken with its picture.
    const int64_t plain = frames ? *frames - (screenshot ? 1 : 0) : 0;
    // For 10 frames with a screenshot, `plain` is 9 and CaptureFrame runs the tenth; for 1 it is 0
    // and the loop is skipped. Without a count, only closing the window ends the loop.
    int64_t ran = 0;
    while (!frames || ran < plain) {
        if (!Frame()) break;
        ++ran;
    }
    // Closing the window early counts as success when no picture was asked for.
    if (!screenshot) return 0;
    if (ran < plain) {
        error = "screenshot " + screenshot->string() + ": the window was closed after " + std::to_string(ran) +
                " of " + std::to_string(*frames) + " frames";
    } else if (CaptureFrame(*screenshot, error)) {
        return 0;
    }
    Log::Error("{}; no picture was written", error);
    return 1;
}

}  // namespace nf
