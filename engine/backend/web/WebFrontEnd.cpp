#include "engine/backend/web/WebFrontEnd.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/backend/web/WebStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/host/AutomationDriver.h"
#include "engine/input/Input.h"

// What the page (web/index.html) does for the game.
// clang-format off
EM_JS(void, nf_page_started, (int driver), {
    if (Module.nfStarted) Module.nfStarted(driver !== 0);
});
EM_JS(void, nf_page_failed, (const char* message), {
    if (Module.nfFailed) Module.nfFailed(UTF8ToString(message));
});
EM_JS(void, nf_page_stopped, (int exitCode), {
    if (Module.nfStopped) Module.nfStopped(exitCode);
});
// clang-format on

namespace nf {

namespace {

std::unique_ptr<WebFrontEnd> g_Running;

// The last error line logged since `index` (the one that stopped the start), or a general text.
std::string LastError(uint64_t index) {
    std::string error = "the game could not start";
    for (const LogLine& line : Log::LinesSince(index))
        if (line.level == LogLevel::Error) error = line.text;
    return error;
}

}  // namespace

WebFrontEnd* WebFrontEnd::Running() { return g_Running.get(); }

void WebFrontEnd::ShowStopped(int exitCode) { nf_page_stopped(exitCode); }

WebFrontEnd::WebFrontEnd(Settings settings) : m_Settings(std::move(settings)) {}

void WebFrontEnd::Launch(Settings settings) {
    WebStorage::Mount(*settings.host.dataDir);
    g_Running.reset(new WebFrontEnd(std::move(settings)));
    // 0 fps: the browser's animation frames; main() returns and the page keeps running.
    emscripten_set_main_loop_arg(&WebFrontEnd::AnimationFrame, g_Running.get(), 0, 0);
}

void WebFrontEnd::AnimationFrame(void* self) { static_cast<WebFrontEnd*>(self)->Tick(); }

void WebFrontEnd::Tick() {
    switch (m_Phase) {
        case Phase::ReadingStorage:
            if (!WebStorage::Ready()) return;
            if (!StartGame()) {
                m_Phase = Phase::Failed;
                nf_page_failed(LastError(m_Settings.host.firstLogIndex).c_str());
                emscripten_cancel_main_loop();
                return;
            }
            m_Phase = Phase::Running;
            m_Window->Frame();
            nf_page_started(m_Driver ? 1 : 0);
            break;
        case Phase::Running:
            // A hidden page gets no animation frames; a page that still gets them waits as one would.
            if (m_Hidden) return;
            ReportStorageFailures();
            m_Window->Frame();
            break;
        case Phase::Failed: break;
    }
}

bool WebFrontEnd::StartGame() {
    const uint64_t firstLog = m_Settings.host.firstLogIndex;
    m_Host = std::make_unique<EngineHost>(std::move(m_Settings.host));
    m_Settings.host.firstLogIndex = firstLog;
    // What opening the data folder changed (an unreadable store moved aside, its backup restored) is
    // stored at once, so the next visit does not find the broken file again.
    WebStorage::Flush();
    ReportStorageFailures();
    std::string error;
    m_Window = DesktopFrontEnd::Open(m_Settings.window, error);
    if (!m_Window) {
        Log::Error("{}", error);
        return false;
    }
    m_Window->Attach(*m_Host);
    Preferences::SetSavedListener(&WebStorage::Flush);
    if (!m_Host->Start(m_Settings.startScene)) return false;
    if (m_Settings.driver)
        m_Driver = std::make_unique<AutomationDriver>(*m_Host, [this] { return m_Window->Frame(); });
    if (m_Settings.started) m_Settings.started(*m_Host);
    return true;
}

void WebFrontEnd::ReportStorageFailures() {
    while (const std::optional<std::string> failure = WebStorage::TakeFailure())
        Log::Warning("Browser storage: {}; the game goes on without storing its data", *failure);
}

void WebFrontEnd::PageHidden() {
    if (m_Phase != Phase::Running) return;
    m_Hidden = true;
    m_Window->SetBackground(true);
    m_Host->Flush();
    // The log and the other files of the data folder too, not only a changed store.
    WebStorage::Flush();
}

void WebFrontEnd::PageShown() {
    if (m_Phase != Phase::Running) return;
    m_Hidden = false;
    m_Window->SetBackground(false);
}

void WebFrontEnd::Back() {
    if (m_Phase == Phase::Running) m_Host->input().InjectBackKey();
}

std::string WebFrontEnd::Request(const std::string& line) {
    if (m_Driver) return m_Driver->Handle(line);
    return nlohmann::json{{"ok", false}, {"error", "the driver is off (open the page with ?driver=1)"}}.dump();
}

}  // namespace nf

// The page's calls into the game.
extern "C" {

EMSCRIPTEN_KEEPALIVE void nf_web_page_hidden() {
    if (nf::WebFrontEnd* web = nf::WebFrontEnd::Running()) web->PageHidden();
}

EMSCRIPTEN_KEEPALIVE void nf_web_page_shown() {
    if (nf::WebFrontEnd* web = nf::WebFrontEnd::Running()) web->PageShown();
}

EMSCRIPTEN_KEEPALIVE void nf_web_back() {
    if (nf::WebFrontEnd* web = nf::WebFrontEnd::Running()) web->Back();
}

// The answer, allocated with malloc: the page frees it.
EMSCRIPTEN_KEEPALIVE char* nf_web_request(const char* line) {
    nf::WebFrontEnd* web = nf::WebFrontEnd::Running();
    const std::string answer =
        web ? web->Request(line) : nlohmann::json{{"ok", false}, {"error", "the game is not running"}}.dump();
    char* copy = static_cast<char*>(std::malloc(answer.size() + 1));
    if (copy) std::memcpy(copy, answer.c_str(), answer.size() + 1);
    return copy;
}

}  // extern "C"
