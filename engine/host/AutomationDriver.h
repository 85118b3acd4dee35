#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/UiElementReport.h"

namespace nf {

class EngineHost;

// The automation protocol: one JSON request per line in, exactly one JSON answer per line out.
// Every answer has "ok"; a failed request also has "error", and the session goes on.
//   {"op":"step","frames":N} | {"op":"step","seconds":S}    → frame, time
//   {"op":"finger","phase":"down"|"move"|"up","x":X,"y":Y}   the one finger, pixels, origin bottom-left
//   {"op":"tap","name":"OBJECT_NAME"}                         press and release on a UI element (2 frames)
//   {"op":"key","key":"back"}
//   {"op":"clock","set":"YYYY-MM-DDTHH:MM:SS"} | {"op":"clock","advance":SECONDS}   → now
//   {"op":"app","state":"background"|"foreground"}
//   {"op":"state"}                                            → screens, frame, time, now, ui, prefs, log,
//                                                                analytics, audio and provider sections
//   {"op":"screenshot","path":"shot.png"}                     one frame, its picture written as PNG
//                                                                (in the window only)
//   {"op":"quit"}                                             flushes and ends the session
// The game adds its own requests (DriverRequests) and state sections (DriverState):
//   {"op":"ads","fill":BOOL,"loadSeconds":S,"videoSeconds":S,"lateRewardSeconds":S|null,"off":BOOL}
//                                                             (any subset) sets the offline ad network's
//                                                                behaviour → behaviour
//   {"op":"ads","close":true}                                 presses the close button of the full-screen
//                                                                ad showing → closed ("interstitial"|"rewarded")
//   state "services": banner {loaded, visible}, fullScreenAd (null|"interstitial"|"rewarded"), adClock,
//                     interstitialTime, rewardAnswers (the answers given to reward callbacks since the last
//                     state), adBehaviour, loading, channel (id or null), reminders [{title, text, fireTime
//                     "YYYY-MM-DDTHH:MM:SS" local}], debugMode, timeScale
// Frames are run through `runFrame` (the host's frame headless; frame plus picture in the window), which
// answers false once the front end is gone (the window was closed): the session then ends.
class AutomationDriver {
public:
    static constexpr int kMaxStepFrames = 1'000'000;

    // Runs one frame and writes its picture; false with `error` naming the file and what failed.
    using ScreenshotFrame = std::function<bool(const std::filesystem::path& file, std::string& error)>;

    AutomationDriver(EngineHost& host, std::function<bool()> runFrame, ScreenshotFrame screenshot = {});

    // Answers one request line (without its newline).
    std::string Handle(const std::string& line);
    bool quitRequested() const { return m_Quit; }
    // Reads requests until "quit" or the end of input, answering each; flushes the preferences at the
    // end. Returns the process exit code.
    int Run(std::istream& in, std::ostream& out);

    // The state answer (without "ok"); consumes the log, audio and provider events it reports.
    nlohmann::json State();

private:
    nlohmann::json Dispatch(const nlohmann::json& request);
    nlohmann::json Step(const nlohmann::json& request);
    nlohmann::json Finger(const nlohmann::json& request);
    nlohmann::json Tap(const nlohmann::json& request);
    nlohmann::json Key(const nlohmann::json& request);
    nlohmann::json Clock(const nlohmann::json& request);
    nlohmann::json App(const nlohmann::json& request);
    nlohmann::json Quit();
    nlohmann::json TakeScreenshot(const nlohmann::json& request);
    nlohmann::json FrameInfo() const;
    std::vector<UiElementReport::ScreenRoot> Screens() const;
    void RunFrames(int frames);

    EngineHost& m_Host;
    std::function<bool()> m_RunFrame;
    ScreenshotFrame m_Screenshot;
    uint64_t m_NextLogIndex;
    bool m_FingerDown = false;
    bool m_Quit = false;
};

}  // namespace nf
