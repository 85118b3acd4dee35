/*
 * Carries out an automation session on a running host. Handle parses one line and Dispatch picks
 * the method for its "op"; that method returns the answer's fields or throws, and Handle turns the
 * throw into an answer with "ok" false, so a bad request does not end the session. Finger and Key
 * only inject input and run no frame themselves, while Step and Tap run frames through RunFrames.
 * Requests share m_FingerDown, which keeps the finger's phases in order, m_NextLogIndex, which
 * marks the log already reported, and m_Quit, which ends the Run loop.
 */
#include "engine/host/AutomationDriver.h"

#include <cmath>
#include <exception>
#include <istream>
#include <limits>
#include <ostream>

#include "engine/audio/AudioSystem.h"
#include "engine/host/DriverRequests.h"
#include "engine/host/DriverState.h"
#include "engine/host/EngineHost.h"
#include "engine/host/UiElementReport.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"

namespace nf {

namespace {

using json = nlohmann::json;

// Converts the "seconds" of a step into frames: 2 s is 120 frames.
constexpr int kFramesPerSecond = 60;
constexpr int kFingerIndex = 0;
// The LL makes the whole product 64-bit: it comes to 3,162,240,000, more than a 32-bit int holds.
constexpr int64_t kMaxClockAdvance = 100LL * 366 * 24 * 3600;  // a century either way

// A request that cannot be carried out; its message becomes the answer's "error".
struct RequestError {
    // The type does not derive from std::exception, so Handle needs a catch of its own for it.
    std::string message;
};

// Takes the fields by value and sets "ok" last, so an "ok" already among them is overwritten.
json Ok(json fields = json::object()) {
    fields["ok"] = true;
    return fields;
}

// The reference points into the request, so it is valid only as long as the request is.
const json& Member(const json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end()) throw RequestError{std::string("missing \"") + key + "\""};
    return *it;
}

std::string StringMember(const json& request, const char* key) {
    const json& v = Member(request, key);
    if (!v.is_string()) throw RequestError{std::string("\"") + key + "\" must be a string"};
    return v.get<std::string>();
}

// Accepts integers as well as fractions. The finite check matters to Step and FloatMember, which
// compare and convert the result.
double NumberMember(const json& request, const char* key) {
    const json& v = Member(request, key);
    if (!v.is_number()) throw RequestError{std::string("\"") + key + "\" must be a number"};
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw RequestError{std::string("\"") + key + "\" must be finite"};
    return d;
}

// A number that fits a float (screen coordinates).
float FloatMember(const json& request, const char* key) {
    const double d = NumberMember(request, key);
    if (std::fabs(d) > std::numeric_limits<float>::max())
        throw RequestError{std::string("\"") + key + "\" out of range (a float)"};
    return static_cast<float>(d);
}

// A whole number written with a fraction, such as 2.0, is refused too: the parser stores it as
// floating point.
int64_t IntegerMember(const json& request, const char* key) {
    const json& v = Member(request, key);
    if (!v.is_number_integer()) throw RequestError{std::string("\"") + key + "\" must be an integer"};
    return v.get<int64_t>();
}

// Floats go through DriverState::Number like the other floats of the answers; the remaining
// alternatives convert to JSON directly.
json PreferenceValue(const Preferences::Value& value) {
    if (const float* f = std::get_if<float>(&value)) return DriverState::Number(*f);
    return std::visit([](const auto& v) { return json(v); }, value);
}

}  // namespace

// The log position starts at the host's first index, so the first state request also reports lines
// logged before this driver was built.
AutomationDriver::AutomationDriver(EngineHost& host, std::function<bool()> runFrame, ScreenshotFrame screenshot)
    : m_Host(host),
      m_RunFrame(std::move(runFrame)),
      m_Screenshot(std::move(screenshot)),
      m_NextLogIndex(host.firstLogIndex()) {}

std::string AutomationDriver::Handle(const std::string& line) {
    json answer;
    // Parse errors have their own message, so their catch must stand before the one for
    // std::exception, their base class, which takes whatever else a handler throws.
    try {
        json request = json::parse(line);
        if (!request.is_object()) throw RequestError{"a request must be a JSON object"};
        answer = Dispatch(request);
    } catch (const json::parse_error& e) {
        answer = {{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const RequestError& e) {
        answer = {{"ok", false}, {"error", e.message}};
    } catch (const DriverRequestError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", std::string("request failed: ") + e.what()}};
    }
    // An indent of -1 keeps the answer on one line, as the protocol needs. Bytes that are not
    // valid UTF-8, say from an object name or a log line, are replaced; by default dump would
    // throw, and here that would be outside the try block.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A blank line is not skipped: it fails to parse and gets an error answer, which keeps answers and
// request lines paired one to one.
int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!m_Quit && std::getline(in, line)) {
        // getline removes only the newline, so input with CRLF line ends leaves a carriage return
        // behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Flushed after each answer, since the other side may wait for it before it sends the next
        // request.
        out << Handle(line) << '\n' << std::flush;
    }
    m_Host.Flush();  // the end of input (or of the window) quits as "quit" does
    return 0;
}

json AutomationDriver::Dispatch(const json& request) {
    const std::string op = StringMember(request, "op");
    if (op == "step") return Step(request);
    if (op == "finger") return Finger(request);
    if (op == "tap") return Tap(request);
    if (op == "key") return Key(request);
    if (op == "clock") return Clock(request);
    if (op == "app") return App(request);
    if (op == "state") return Ok(State());
    if (op == "quit") return Quit();
    if (op == "screenshot") return TakeScreenshot(request);
    // Looked up after the built-in names, so a handler registered as "step", for example, is never
    // reached from here.
    if (const DriverRequests::Handler* handler = DriverRequests::Of(m_Host.world()).Find(op))
        return Ok((*handler)(request));
    throw RequestError{"unknown op \"" + op + "\""};
}

// Pairs each name on the navigator's stack with the root object of its controller. A name without
// a matching controller keeps a null root, and the search for the next name starts from the same
// place.
std::vector<UiElementReport::ScreenRoot> AutomationDriver::Screens() const {
    // Each screen's root carries its controller; screens of one scene are placed in stack order.
    std::vector<UiElementReport::ScreenRoot> screens;
    std::vector<Controller*> controllers;
    for (GameObject* root : m_Host.world().Roots())
        if (Controller* c = root->GetComponent<Controller>()) controllers.push_back(c);
    // Moving past each match lets a scene that is on the stack twice get two different roots. With
    // stack A, B, A and controllers A1, B1, A2, next goes 0, 1, 2, 3 and the last A gets A2, not
    // A1 again.
    std::size_t next = 0;
    for (const std::string& name : m_Host.navigator().stack()) {
        UiElementReport::ScreenRoot screen{name, nullptr};
        for (std::size_t i = next; i < controllers.size(); ++i)
            if (controllers[i]->SceneName() == name) {
                screen.root = &controllers[i]->gameObject();
                next = i + 1;
                break;
            }
        screens.push_back(screen);
    }
    return screens;
}

json AutomationDriver::FrameInfo() const {
    const Time& t = m_Host.world().time();
    return {{"frame", t.frameCount}, {"time", DriverState::Number(t.time)}};
}

// When the callback answers false the remaining frames are dropped and m_Quit is set. The request
// under way is still answered, with the frame really reached, and then Run stops.
void AutomationDriver::RunFrames(int frames) {
    for (int i = 0; i < frames && !m_Quit; ++i)
        if (!m_RunFrame()) m_Quit = true;
}

json AutomationDriver::Step(const json& request) {
    const bool hasFrames = request.contains("frames"), hasSeconds = request.contains("seconds");
    // Equal flags mean that both or neither were given.
    if (hasFrames == hasSeconds) throw RequestError{"step needs either \"frames\" or \"seconds\""};
    int64_t frames = 0;
    if (hasFrames) {
        frames = IntegerMember(request, "frames");
    } else {
        const double seconds = NumberMember(request, "seconds");
        if (seconds < 0) throw RequestError{"\"seconds\" must not be negative"};
        // Rounded up to whole frames; the small allowance keeps 0.1 s at 6 frames despite binary rounding.
        const double exact = seconds * kFramesPerSecond;
        // A huge value becomes one more than the limit, so the range check below refuses it and it
        // is never cast to an integer it may not fit. Otherwise 0.11 s is 6.6 and gives 7 frames,
        // and 0 s gives 0.
        frames = exact > static_cast<double>(kMaxStepFrames) ? kMaxStepFrames + 1
                                                            : static_cast<int64_t>(std::ceil(exact - 1e-6));
    }
    if (frames < 0 || frames > kMaxStepFrames)
        throw RequestError{"a step runs 0 to " + std::to_string(kMaxStepFrames) + " frames"};
    RunFrames(static_cast<int>(frames));
    return Ok(FrameInfo());
}

// All three phases need "x" and "y", "up" included. The flag changes only after the touch was
// injected, so a refused request leaves it as it was.
json AutomationDriver::Finger(const json& request) {
    const std::string phase = StringMember(request, "phase");
    const Vector2 point(FloatMember(request, "x"), FloatMember(request, "y"));
    if (phase == "down") {
        if (m_FingerDown) throw RequestError{"the finger is already down"};
        m_Host.input().InjectTouch(kFingerIndex, TouchPhase::Began, point);
        m_FingerDown = true;
    } else if (phase == "move") {
        if (!m_FingerDown) throw RequestError{"the finger is not down"};
        m_Host.input().InjectTouch(kFingerIndex, TouchPhase::Moved, point);
    } else if (phase == "up") {
        if (!m_FingerDown) throw RequestError{"the finger is not down"};
        m_Host.input().InjectTouch(kFingerIndex, TouchPhase::Ended, point);
        m_FingerDown = false;
    } else {
        throw RequestError{"\"phase\" must be \"down\", \"move\" or \"up\""};
    }
    return Ok();
}

json AutomationDriver::Tap(const json& request) {
    const std::string name = StringMember(request, "name");
    if (m_FingerDown) throw RequestError{"the finger is down; lift it before a tap"};
    // Built afresh for each tap, because earlier frames may have changed the screens and elements.
    UiElementReport report(m_Host.events(), Screens());
    const std::optional<UiElementReport::Element> target = report.FindTappable(name);
    if (!target) throw RequestError{"no visible, interactable UI element named \"" + name + "\""};
    const Vector2 centre = target->info.rect.center();
    // Named now: the tap may close the screen the element is on.
    const GameObject* under = m_Host.events().FindElementUnder(centre);
    const json hit = under ? json(under->name) : json(nullptr);
    // Press and release each get a frame of their own, so the press is processed before the
    // release is injected. m_FingerDown stays false throughout, as the tap is complete when the
    // answer is made.
    m_Host.input().InjectTouch(kFingerIndex, TouchPhase::Began, centre);
    RunFrames(1);
    m_Host.input().InjectTouch(kFingerIndex, TouchPhase::Ended, centre);
    RunFrames(1);
    json answer = FrameInfo();
    answer["screen"] = target->screen.empty() ? json(nullptr) : json(target->screen);
    answer["hit"] = hit;  // what the press reached (a cover may be above it)
    answer["x"] = DriverState::Number(centre.x);
    answer["y"] = DriverState::Number(centre.y);
    return Ok(answer);
}

json AutomationDriver::Key(const json& request) {
    const std::string key = StringMember(request, "key");
    if (key != "back") throw RequestError{"unknown key \"" + key + "\" (known: \"back\")"};
    m_Host.input().InjectBackKey();
    return Ok();
}

json AutomationDriver::Clock(const json& request) {
    // Null when the host runs on the system's clock; both forms of the request are then refused.
    ManualLocalClock* clock = m_Host.settableClock();
    if (!clock) throw RequestError{"the local clock is the system's and cannot be set"};
    const bool hasSet = request.contains("set"), hasAdvance = request.contains("advance");
    if (hasSet == hasAdvance) throw RequestError{"clock needs either \"set\" or \"advance\""};
    if (hasSet) {
        const std::string text = StringMember(request, "set");
        const std::optional<LocalTime> t = ParseIsoLocalTime(text);
        if (!t) throw RequestError{"\"set\" must be a time YYYY-MM-DDTHH:MM:SS, got \"" + text + "\""};
        if (!IsInLocalTimeRange(*t)) throw RequestError{"\"set\" must be a time " + LocalTimeRangeText() + ", got \"" + text + "\""};
        clock->Set(*t);
    } else {
        const int64_t seconds = IntegerMember(request, "advance");
        // Checked before the addition, so the sum below starts from a bounded offset; the result
        // must still pass the range check of its own.
        if (seconds < -kMaxClockAdvance || seconds > kMaxClockAdvance)
            throw RequestError{"\"advance\" moves the clock by at most " + std::to_string(kMaxClockAdvance) + " seconds"};
        const LocalTime t = clock->NowLocal() + std::chrono::seconds(seconds);
        if (!IsInLocalTimeRange(t))
            throw RequestError{"\"advance\" would take the clock to " + FormatIsoLocalTime(t) + ", not " + LocalTimeRangeText()};
        clock->Set(t);
    }
    return Ok({{"now", FormatIsoLocalTime(clock->NowLocal())}});
}

json AutomationDriver::App(const json& request) {
    const std::string state = StringMember(request, "state");
    if (state != "background" && state != "foreground")
        throw RequestError{"\"state\" must be \"background\" or \"foreground\""};
    const bool background = state == "background";
    if (background) {
        m_Host.input().Reset();  // a phone drops its touches when the app leaves the screen
        // Cleared along with the input: otherwise the next "down" would be refused as a second
        // press.
        m_FingerDown = false;
    }
    m_Host.world().SetApplicationPaused(background);
    return Ok({{"paused", background}});
}

json AutomationDriver::Quit() {
    // Flushed before the answer is returned, so a caller that reads "ok" knows the flush has been
    // done. Run flushes once more when its loop ends.
    m_Host.Flush();
    m_Quit = true;
    return Ok();
}

json AutomationDriver::TakeScreenshot(const json& request) {
    const std::string path = StringMember(request, "path");
    // The callback is empty by default, and calling an empty std::function would throw.
    if (!m_Screenshot) throw RequestError{"screenshots need the window (run without --headless)"};
    std::string error;
    if (!m_Screenshot(path, error)) throw RequestError{error};
    return Ok(FrameInfo());
}

// Reading the state changes it: the log position moves on and the audio plays are taken, so two
// requests in a row do not report the same events twice.
json AutomationDriver::State() {
    json state = FrameInfo();
    state["now"] = FormatIsoLocalTime(LocalClock::Now());
    state["screens"] = m_Host.navigator().stack();
    state["paused"] = m_Host.world().applicationPaused();

    UiElementReport report(m_Host.events(), Screens());
    json ui = json::array();
    for (const UiElementReport::Element& e : report.elements()) ui.push_back(UiElementReport::ToJson(e));
    state["ui"] = std::move(ui);

    json prefs = json::object();
    for (const auto& [key, value] : Preferences::Instance().values()) prefs[key] = PreferenceValue(value);
    state["prefs"] = std::move(prefs);

    json log = json::array();
    const std::vector<LogLine> lines = Log::LinesSince(m_NextLogIndex);
    // The engine keeps a bounded number of lines: say how many went before this request could see them.
    const uint64_t firstKept = lines.empty() ? m_NextLogIndex : lines.front().index;
    // If the next index is 10 and the oldest kept line is 25, the warning counts 15 lost lines.
    if (firstKept > m_NextLogIndex)
        log.push_back({{"level", LogLevelName(LogLevel::Warning)},
                       {"text", std::to_string(firstKept - m_NextLogIndex) +
                                    " earlier log lines are no longer kept (ask for the state more often)"}});
    for (const LogLine& line : lines) log.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
    // Continues the example: five lines, 25 to 29, make 30 the next index. With no lines it stays
    // unchanged.
    m_NextLogIndex = firstKept + lines.size();
    state["log"] = std::move(log);

    json audio = json::array();
    for (const AudioPlayRecord& play : m_Host.audio().TakePlays())
        audio.push_back({{"name", play.clip},
                         {"volume", DriverState::Number(play.volume)},
                         {"oneShot", play.oneShot},
                         {"loop", play.loop}});
    state["audio"] = std::move(audio);

    // No analytics stand-in reports here until one registers the "analytics" provider.
    state["analytics"] = json::array();
    // Comes last, so that providers add their sections to a state that already holds the defaults
    // above.
    DriverState::Of(m_Host.world()).Fill(state);
    return state;
}

}  // namespace nf
