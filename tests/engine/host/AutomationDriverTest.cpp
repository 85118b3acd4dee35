/*
 * Drives a real EngineHost through AutomationDriver, which takes a JSON request as a line of text
 * and answers with one line of JSON. Frames run when a request makes the driver call the frame
 * function it was given, so a test sends input, steps, and reads the effect from a "state"
 * request. That request also hands over the log lines and sounds gathered since the previous one,
 * which is why some tests ask for it once beforehand and ignore the answer. Later tests cover
 * requests added by the game, refused requests and the Run loop over streams.
 */
#include "engine/host/AutomationDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/host/DriverRequests.h"
#include "engine/host/DriverState.h"
#include "engine/host/EngineHost.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace nf {
namespace {

using json = nlohmann::json;

class AutomationDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineHostSettings settings;
        // Joined by the compiler, so NF_SOURCE_DIR has to be a string literal.
        settings.contentDir = NF_SOURCE_DIR "/tests/engine/host/content";
        settings.seed = 1;
        settings.settableClock = true;
        // A fixed local start time lets the tests compare "now" exactly.
        settings.clockStart = MakeLocalTime(2026, 3, 10, 15, 0, 0);
        m_Host = std::make_unique<EngineHost>(std::move(settings));
        // A failed assertion returns from SetUp, so no driver is built on a host that did not
        // start, and the test body is skipped.
        ASSERT_TRUE(m_Host->Start("DriverTest"));
        // Runs one frame per call. Returning true says the front end is still there; false ends
        // the session.
        m_Driver = std::make_unique<AutomationDriver>(*m_Host, [this] {
            m_Host->Frame();
            return true;
        });
    }
    void TearDown() override {
        // The driver was given a reference to the host, and its callback uses m_Host, so the
        // driver goes first.
        m_Driver.reset();
        m_Host.reset();
    }

    json Ask(const json& request) { return Ask(request.dump()); }
    // Takes raw text, so that lines which are not JSON can be sent too. An answer with a newline
    // in it would break the one-line-per-answer form that readers of Run's output rely on.
    json Ask(const std::string& line) {
        const std::string answer = m_Driver->Handle(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
        return json::parse(answer);
    }
    // Returns the answer even when the request was refused: the failure is recorded with both
    // texts and the test goes on.
    json Ok(const json& request) {
        json answer = Ask(request);
        EXPECT_EQ(answer["ok"], true) << request.dump() << " → " << answer.dump();
        return answer;
    }
    // The state's UI element called `name` (on `screen` when given); null when it is not listed.
    static json Element(const json& state, const std::string& name, const std::string& screen = "") {
        // The first match wins, so a name found on two screens needs `screen` to pick one.
        for (const json& e : state["ui"])
            if (e["name"] == name && (screen.empty() || e["screen"] == screen)) return e;
        return nullptr;
    }
    // A missing element and one without text give different marks, so a failed comparison shows
    // which it was.
    static std::string LabelText(const json& state, const std::string& name, const std::string& screen = "") {
        const json e = Element(state, name, screen);
        return e.is_null() ? "<missing>" : e.value("text", "<no text>");
    }

    std::unique_ptr<EngineHost> m_Host;
    std::unique_ptr<AutomationDriver> m_Driver;
};

TEST_F(AutomationDriverTest, StepsByFramesAndBySecondsRoundedUp) {
    EXPECT_EQ(Ok({{"op", "step"}, {"frames", 3}})["frame"], 3);
    // Frames are 1/60 s long: 0.1 s is 6 frames, taking 3 to 9. Then 0.01 s is 0.6 of a frame and
    // is rounded up to 1, giving 10, while 0 s runs none.
    EXPECT_EQ(Ok({{"op", "step"}, {"seconds", 0.1}})["frame"], 9);
    EXPECT_EQ(Ok({{"op", "step"}, {"seconds", 0.01}})["frame"], 10);
    const json answer = Ok({{"op", "step"}, {"seconds", 0}});
    EXPECT_EQ(answer["frame"], 10);
    EXPECT_NEAR(answer["time"].get<double>(), 10.0 / 60.0, 1e-4);
}

TEST_F(AutomationDriverTest, StateDescribesTheScreenAndItsUi) {
    Ok({{"op", "step"}, {"frames", 1}});
    const json state = Ok({{"op", "state"}});
    EXPECT_EQ(state["screens"], json::array({"DriverTest"}));
    EXPECT_EQ(state["frame"], 1);
    EXPECT_EQ(state["now"], "2026-03-10T15:00:00");
    EXPECT_EQ(LabelText(state, "TapButtonLabel"), "Taps: 0");

    const json button = Element(state, "TapButton");
    ASSERT_FALSE(button.is_null());
    EXPECT_EQ(button["type"], "Button");
    EXPECT_EQ(button["screen"], "DriverTest");
    EXPECT_EQ(button["interactable"], true);
    // Centred 300 units above the middle of a 1080×1920 screen at scale 1.
    EXPECT_EQ(button["rect"], json::array({340, 1180, 400, 160}));
    EXPECT_EQ(Element(state, "Sound")["isOn"], true);
    EXPECT_EQ(Element(state, "Volume")["value"], 0.5);
    EXPECT_EQ(Element(state, "DisabledButton")["interactable"], false);
    EXPECT_TRUE(Element(state, "HiddenButton").is_null()) << "a button under a canvas group at alpha 0 is not visible";
    EXPECT_TRUE(state["prefs"].is_object());
    EXPECT_TRUE(state["analytics"].is_array());
    EXPECT_TRUE(state["log"].is_array());
}

TEST_F(AutomationDriverTest, LogLinesReportedOnceAndLinesNoLongerKeptAreCounted) {
    // Empties the log of start-up lines, so that the next request returns just the line written
    // below.
    Ok({{"op", "state"}});
    Log::Info("driver test line");
    json log = Ok({{"op", "state"}})["log"];
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], (json{{"level", "info"}, {"text", "driver test line"}}));
    EXPECT_TRUE(Ok({{"op", "state"}})["log"].empty()) << "each line is reported once";

    constexpr int kLines = 5000;  // more than the engine keeps
    // Keeps the flood out of the test's output; the lines are still recorded.
    Log::SetConsole(false);
    for (int i = 0; i < kLines; ++i) Log::Info("flood {}", i);
    Log::SetConsole(true);
    log = Ok({{"op", "state"}})["log"];
    // The note and at least one kept line, which the indexing and the subtraction below depend on.
    ASSERT_GE(log.size(), 2u);
    const std::string note = log[0]["text"];
    // The first entry is the note and not a kept line. With 1001 entries, for example, 1000 lines
    // were kept and the note would report 4000 as gone.
    const std::size_t kept = log.size() - 1;
    EXPECT_EQ(log[0]["level"], "warning");
    EXPECT_EQ(note, std::to_string(kLines - kept) + " earlier log lines are no longer kept (ask for the state more often)");
    EXPECT_EQ(log.back()["text"], "flood " + std::to_string(kLines - 1));
    EXPECT_TRUE(Ok({{"op", "state"}})["log"].empty());
}

TEST_F(AutomationDriverTest, TapGoesThroughTheEventSystemAndIsReportedOnce) {
    Ok({{"op", "step"}, {"frames", 1}});
    Ok({{"op", "state"}});  // consumes what start-up reported
    const json tap = Ok({{"op", "tap"}, {"name", "TapButton"}});
    // One frame from the step above and two from the tap itself, so no further step is needed
    // before the effect can be read.
    EXPECT_EQ(tap["frame"], 3) << "a tap takes two frames";
    EXPECT_EQ(tap["hit"], "TapButton");
    // The centre of the button's rectangle: 340 + 400 / 2 and, below, 1180 + 160 / 2.
    EXPECT_EQ(tap["x"], 540);
    EXPECT_EQ(tap["y"], 1260);

    const json state = Ok({{"op", "state"}});
    EXPECT_EQ(LabelText(state, "TapButtonLabel"), "Taps: 1");
    EXPECT_EQ(state["prefs"]["TAPS"], 1);
    // Asserted, not just expected, because the next lines index the first entry.
    ASSERT_EQ(state["audio"].size(), 1u);
    EXPECT_EQ(state["audio"][0]["name"], "Click");
    EXPECT_FLOAT_EQ(state["audio"][0]["volume"].get<float>(), 0.5f);

    const json again = Ok({{"op", "state"}});
    EXPECT_TRUE(again["audio"].empty()) << "sounds are reported once";
    EXPECT_TRUE(again["log"].empty()) << "log lines are reported once";
}

TEST_F(AutomationDriverTest, FingerPressAndReleaseClickWhatIsUnderIt) {
    Ok({{"op", "step"}, {"frames", 1}});
    // Inside the button, which spans x 340 to 740 and y 1180 to 1340. A step follows each finger
    // request, so press, move and release fall in separate frames.
    Ok({{"op", "finger"}, {"phase", "down"}, {"x", 540}, {"y", 1250}});
    Ok({{"op", "step"}, {"frames", 1}});
    // A small move that stays on the button, so the release still counts as a click.
    Ok({{"op", "finger"}, {"phase", "move"}, {"x", 545}, {"y", 1255}});
    Ok({{"op", "step"}, {"frames", 1}});
    EXPECT_EQ(LabelText(Ok({{"op", "state"}}), "TapButtonLabel"), "Taps: 0") << "no click before the finger lifts";
    Ok({{"op", "finger"}, {"phase", "up"}, {"x", 545}, {"y", 1255}});
    Ok({{"op", "step"}, {"frames", 1}});
    EXPECT_EQ(LabelText(Ok({{"op", "state"}}), "TapButtonLabel"), "Taps: 1");

    // Lifting away from the button is no click.
    Ok({{"op", "finger"}, {"phase", "down"}, {"x", 540}, {"y", 1250}});
    Ok({{"op", "step"}, {"frames", 1}});
    // Outside the button's rectangle, so the count has to stay at 1.
    Ok({{"op", "finger"}, {"phase", "up"}, {"x", 100}, {"y", 100}});
    Ok({{"op", "step"}, {"frames", 1}});
    EXPECT_EQ(LabelText(Ok({{"op", "state"}}), "TapButtonLabel"), "Taps: 1");
}

TEST_F(AutomationDriverTest, TapsTheTopmostScreenAndBackClosesIt) {
    Ok({{"op", "step"}, {"frames", 1}});
    Ok({{"op", "tap"}, {"name", "PopupButton"}});
    json state = Ok({{"op", "state"}});
    ASSERT_EQ(state["screens"], json::array({"DriverTest", "DriverPopup"}));
    // The screen must be given here, as both screens have a label with this name.
    EXPECT_EQ(LabelText(state, "TapButtonLabel", "DriverPopup"), "Popup taps: 0");

    // Both screens have a "TapButton": the one on top is tapped.
    EXPECT_EQ(Ok({{"op", "tap"}, {"name", "TapButton"}})["screen"], "DriverPopup");
    state = Ok({{"op", "state"}});
    EXPECT_EQ(LabelText(state, "TapButtonLabel", "DriverPopup"), "Popup taps: 1");
    EXPECT_EQ(LabelText(state, "TapButtonLabel", "DriverTest"), "Taps: 0");
    // The shield takes the touches meant for the screen below.
    EXPECT_EQ(Ok({{"op", "tap"}, {"name", "PopupButton"}})["hit"], "Cover");
    EXPECT_EQ(Ok({{"op", "state"}})["screens"].size(), 2u);

    Ok({{"op", "key"}, {"key", "back"}});
    Ok({{"op", "step"}, {"frames", 2}});
    state = Ok({{"op", "state"}});
    EXPECT_EQ(state["screens"], json::array({"DriverTest"}));
    // Set on the screen below once the popup is gone, so closing also tells that screen it is on
    // top again.
    EXPECT_EQ(LabelText(state, "Status"), "Refocused");

    // On the last screen the controller takes the back key itself.
    Ok({{"op", "key"}, {"key", "back"}});
    Ok({{"op", "step"}, {"frames", 1}});
    state = Ok({{"op", "state"}});
    EXPECT_EQ(state["screens"], json::array({"DriverTest"}));
    EXPECT_EQ(LabelText(state, "Status"), "Back pressed");
}

TEST_F(AutomationDriverTest, ClockIsSetAndAdvanced) {
    EXPECT_EQ(Ok({{"op", "clock"}, {"set", "2026-12-31T23:59:30"}})["now"], "2026-12-31T23:59:30");
    // 30 s to midnight and 15 s past it, which carries through day, month and year.
    EXPECT_EQ(Ok({{"op", "clock"}, {"advance", 45}})["now"], "2027-01-01T00:00:15");
    // A negative amount moves the clock back, here by one hour and over the same year boundary.
    EXPECT_EQ(Ok({{"op", "clock"}, {"advance", -3600}})["now"], "2026-12-31T23:00:15");
    EXPECT_EQ(Ok({{"op", "state"}})["now"], "2026-12-31T23:00:15");
}

// The clock keeps to the years a stored date can hold: a request that would leave them is refused and
// the clock stays where it was.
TEST_F(AutomationDriverTest, ClockStaysWithinTheYearsADateCanBeStoredIn) {
    struct Case {
        json request;
        const char* errorMentions;
    };
    // The advances start from the last allowed second, so 1 is already too much. The long one is
    // 2,846,016,000 seconds, more than a 32-bit int holds, hence the LL on its first factor.
    const Case cases[] = {
        {{{"op", "clock"}, {"set", "0000-01-01T00:00:00"}}, "from 1970-01-01T00:00:00 to 9999-12-31T23:59:59"},
        {{{"op", "clock"}, {"set", "1969-12-31T23:59:59"}}, "got \"1969-12-31T23:59:59\""},
        {{{"op", "clock"}, {"advance", 1}}, "would take the clock to 10000-01-01T00:00:00"},
        {{{"op", "clock"}, {"advance", 86400LL * 366 * 90}}, "not from 1970-01-01T00:00:00 to 9999-12-31T23:59:59"},
    };
    EXPECT_EQ(Ok({{"op", "clock"}, {"set", "9999-12-31T23:59:59"}})["now"], "9999-12-31T23:59:59");
    for (const Case& c : cases) {
        const json answer = Ask(c.request);
        EXPECT_EQ(answer["ok"], false) << c.request.dump();
        EXPECT_NE(answer.value("error", "").find(c.errorMentions), std::string::npos) << answer.dump();
        // Asked after each refusal, to show that the clock was checked before it was changed.
        EXPECT_EQ(Ok({{"op", "state"}})["now"], "9999-12-31T23:59:59") << c.request.dump();
    }
    EXPECT_EQ(Ok({{"op", "clock"}, {"set", "1970-01-01T00:00:00"}})["now"], "1970-01-01T00:00:00");
    // The lower end behaves the same way: one second before the first allowed time is refused.
    EXPECT_EQ(Ask({{"op", "clock"}, {"advance", -1}})["ok"], false);
    EXPECT_EQ(Ok({{"op", "state"}})["now"], "1970-01-01T00:00:00");
}

TEST_F(AutomationDriverTest, BackgroundAndForegroundPauseAndResumeTheApp) {
    Ok({{"op", "step"}, {"frames", 1}});
    Ok({{"op", "state"}});
    EXPECT_EQ(Ok({{"op", "app"}, {"state", "background"}})["paused"], true);
    // No step comes between the requests, so the screen was told of the pause while the "app"
    // request was being handled.
    json state = Ok({{"op", "state"}});
    EXPECT_EQ(state["paused"], true);
    EXPECT_EQ(LabelText(state, "Status"), "Paused");
    // back() on an empty array is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(state["log"].empty());
    EXPECT_EQ(state["log"].back(), json({{"level", "info"}, {"text", "DriverTest paused"}}));

    Ok({{"op", "app"}, {"state", "foreground"}});
    state = Ok({{"op", "state"}});
    EXPECT_EQ(LabelText(state, "Status"), "Resumed");
    EXPECT_EQ(state["log"].back()["text"], "DriverTest resumed");
}

TEST_F(AutomationDriverTest, ProvidersAddTheirSections) {
    // The name given here becomes the member of the state that holds the provider's value.
    DriverState::Of(m_Host->world()).RegisterProvider("game", [] { return std::optional<json>(json{{"percentage", 25}}); });
    // The state has an "analytics" array without this provider too; with it, the section is
    // exactly what the provider returns.
    DriverState::Of(m_Host->world()).RegisterProvider("analytics", [] { return std::optional<json>(json::array({"level_start"})); });
    const json state = Ok({{"op", "state"}});
    EXPECT_EQ(state["game"]["percentage"], 25);
    EXPECT_EQ(state["analytics"], json::array({"level_start"}));
}

TEST_F(AutomationDriverTest, GameRequestsAnswerOrRefuseAndCannotReplaceTheDriversOwn) {
    DriverRequests& requests = DriverRequests::Of(m_Host->world());
    requests.Register("echo", [](const json& request) {
        // A DriverRequestError becomes an answer with "ok" false and this text as "error". On
        // success the driver adds "ok" true to the returned object.
        if (!request.contains("say")) throw DriverRequestError("echo needs \"say\"");
        return json{{"said", request["say"]}};
    });
    // Registering a name the driver uses is accepted, but the handler is not reached. The return
    // type is spelled out because a body that just throws would be deduced as void.
    requests.Register("step", [](const json&) -> json { throw DriverRequestError("the game's step"); });
    EXPECT_EQ(Ok({{"op", "echo"}, {"say", 3}})["said"], 3);
    EXPECT_EQ(Ask({{"op", "echo"}}), (json{{"ok", false}, {"error", "echo needs \"say\""}}));
    EXPECT_EQ(Ok({{"op", "step"}, {"frames", 1}})["frame"], 1);  // the driver's own step
    requests.Unregister("echo");
    EXPECT_EQ(Ask({{"op", "echo"}, {"say", 1}})["error"], "unknown op \"echo\"");
}

TEST_F(AutomationDriverTest, BadRequestsGetAnErrorAndTheSessionGoesOn) {
    Ok({{"op", "step"}, {"frames", 1}});
    struct Case {
        std::string line;
        std::string errorMentions;
    };
    // Each entry pairs a raw line with a part of its error. The coordinates 1e40 and -3.5e38 fit a
    // double but not a float, whose limit is about 3.4e38. The huge advance is the largest 64-bit
    // integer, refused by a limit on the amount. HiddenButton and DisabledButton do exist on the
    // screen, but a tap accepts just what is visible and interactable.
    const std::vector<Case> cases = {
        {"{", "malformed JSON"},
        {"", "malformed JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"frames": 3})", "\"op\""},
        {R"({"op": 7})", "\"op\" must be a string"},
        {R"({"op": "fly"})", "unknown op \"fly\""},
        {R"({"op": "screenshot", "path": "shot.png"})", "screenshots need the window"},
        {R"({"op": "screenshot"})", "\"path\""},
        {R"({"op": "step"})", "\"frames\" or \"seconds\""},
        {R"({"op": "step", "frames": 1, "seconds": 1})", "\"frames\" or \"seconds\""},
        {R"({"op": "step", "frames": -1})", "0 to"},
        {R"({"op": "step", "frames": 1.5})", "integer"},
        {R"({"op": "step", "frames": 100000000})", "0 to"},
        {R"({"op": "step", "seconds": -2})", "negative"},
        {R"({"op": "step", "seconds": "1"})", "number"},
        {R"({"op": "finger", "phase": "hover", "x": 1, "y": 1})", "\"phase\""},
        {R"({"op": "finger", "phase": "down", "x": "a", "y": 1})", "\"x\" must be a number"},
        {R"({"op": "finger", "phase": "down", "x": 1})", "missing \"y\""},
        {R"({"op": "finger", "phase": "down", "x": 1e40, "y": 1})", "\"x\" out of range"},
        {R"({"op": "finger", "phase": "down", "x": 1, "y": -3.5e38})", "\"y\" out of range"},
        {R"({"op": "finger", "phase": "up", "x": 1, "y": 1})", "not down"},
        {R"({"op": "tap", "name": "Nope"})", "no visible, interactable UI element named \"Nope\""},
        {R"({"op": "tap", "name": "HiddenButton"})", "HiddenButton"},
        {R"({"op": "tap", "name": "DisabledButton"})", "DisabledButton"},
        {R"({"op": "tap"})", "missing \"name\""},
        {R"({"op": "key", "key": "home"})", "unknown key \"home\""},
        {R"({"op": "clock", "set": "tomorrow"})", "YYYY-MM-DDTHH:MM:SS"},
        {R"({"op": "clock", "advance": 1.5})", "integer"},
        {R"({"op": "clock", "advance": 9223372036854775807})", "at most"},
        {R"({"op": "clock"})", "\"set\" or \"advance\""},
        {R"({"op": "app", "state": "asleep"})", "\"background\" or \"foreground\""},
    };
    for (const Case& c : cases) {
        const json answer = Ask(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        // An answer without "error" gives an empty string here, so the check fails with a message
        // and does not throw.
        EXPECT_NE(answer.value("error", "").find(c.errorMentions), std::string::npos)
            << c.line << " → " << answer.dump();
    }
    // Frame 1 came from the step at the start, so 2 means that no refused request ran one.
    EXPECT_EQ(Ok({{"op", "step"}, {"frames", 1}})["frame"], 2) << "failed requests ran no frames";
    EXPECT_EQ(LabelText(Ok({{"op", "state"}}), "TapButtonLabel"), "Taps: 0");
}

TEST_F(AutomationDriverTest, TapRefusedWhileTheFingerIsDown) {
    Ok({{"op", "step"}, {"frames", 1}});
    // Off the button, to show that the tap is refused because a finger is down, wherever it is.
    Ok({{"op", "finger"}, {"phase", "down"}, {"x", 10}, {"y", 10}});
    const json answer = Ask(json{{"op", "tap"}, {"name", "TapButton"}});
    EXPECT_EQ(answer["ok"], false);
    // There is a single finger: a second press without a release is refused as well.
    EXPECT_EQ(Ask(json{{"op", "finger"}, {"phase", "down"}, {"x", 10}, {"y", 10}})["ok"], false);
    // Going to the background lets the finger go.
    Ok({{"op", "app"}, {"state", "background"}});
    // Accepted just because the pause released the finger; the same request failed above.
    Ok({{"op", "finger"}, {"phase", "down"}, {"x", 10}, {"y", 10}});
}

TEST_F(AutomationDriverTest, RunAnswersEveryLineUntilQuit) {
    // Covers a bad line with a Windows line ending in mid-session, and a request after "quit" that
    // must get no answer.
    std::istringstream in("{\"op\":\"step\",\"frames\":2}\n"
                          "not json\r\n"
                          "{\"op\":\"quit\"}\n"
                          "{\"op\":\"step\",\"frames\":5}\n");
    std::ostringstream out;
    EXPECT_EQ(m_Driver->Run(in, out), 0);
    EXPECT_TRUE(m_Driver->quitRequested());
    std::istringstream answers(out.str());
    std::vector<json> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_EQ(lines[0]["frame"], 2);
    EXPECT_EQ(lines[1]["ok"], false);
    // "quit" is answered too, with nothing but "ok", before the loop ends.
    EXPECT_EQ(lines[2], json({{"ok", true}}));
    EXPECT_EQ(m_Host->world().time().frameCount, 2) << "nothing runs after quit";
}

TEST_F(AutomationDriverTest, AFrontEndThatGoesAwayEndsTheSession) {
    int frames = 0;
    // A second driver on the same host, whose frame function reports the front end gone after its
    // third call.
    AutomationDriver windowed(*m_Host, [&] {
        m_Host->Frame();
        return ++frames < 3;  // the window is closed during the third frame
    });
    std::istringstream in("{\"op\":\"step\",\"frames\":10}\n{\"op\":\"step\",\"frames\":1}\n");
    std::ostringstream out;
    EXPECT_EQ(windowed.Run(in, out), 0);
    EXPECT_TRUE(windowed.quitRequested());
    // The step stops at 3 of its 10 frames and still gets an answer. Parsing the whole output as
    // one value would fail if the second request had been answered as well.
    EXPECT_EQ(json::parse(out.str())["frame"], 3) << out.str();
}

TEST_F(AutomationDriverTest, EndOfInputEndsTheSession) {
    // No newline at the end: the last line is handled all the same, and running out of input ends
    // Run with 0 as "quit" does.
    std::istringstream in("{\"op\":\"step\",\"frames\":1}");
    std::ostringstream out;
    EXPECT_EQ(m_Driver->Run(in, out), 0);
    EXPECT_EQ(json::parse(out.str())["frame"], 1);
}

}  // namespace
}  // namespace nf
