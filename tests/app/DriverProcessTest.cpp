// The real game binary as the automation driver: standard output carries exactly one JSON answer per
// request line and nothing else, and the session ends cleanly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ChildProcess.h"
#include "ScratchFolder.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Preferences.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Each test gets its own fixture object, and every process it starts shares that object's data
// folder and stderr.txt. Tests therefore arrange files first, launch the game, talk to it or wait
// for it, and then read back what it left.
class DriverProcess : public ::testing::Test {
protected:
    // The extra arguments come after the defaults, so a later "--scene" overrides the one given
    // here; the missing start scene test relies on that. The fixed seed and clock let tests
    // compare dates and state exactly.
    std::unique_ptr<test::ChildProcess> Launch(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--driver", "--content", NF_CONTENT_DIR, "--data-dir",
                                         (m_Dir / "data").string(), "--seed", "3", "--clock", "2026-03-10T15:00:00",
                                         "--scene", "EngineTest"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto game = std::make_unique<test::ChildProcess>(test::ChildProcess::BuiltProgram("app/nimbus-fold"), args,
                                                         m_Dir / "stderr.txt");
        EXPECT_TRUE(game->started());
        return game;
    }
    // Keeps the session in lock step: one line out, one line back, so an answer cannot be matched
    // to the wrong request. Parsing runs with exceptions off, so bad JSON becomes a discarded
    // value and a test failure, not a throw. Without an answer the result is a null value.
    json Ask(test::ChildProcess& game, const std::string& line) {
        game.WriteLine(line);
        const std::optional<std::string> answer = game.ReadLine();
        EXPECT_TRUE(answer) << "no answer to " << line << "\n" << StdErr();
        if (!answer) return nullptr;
        json parsed = json::parse(*answer, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not a JSON answer: " << *answer;
        return parsed;
    }
    // Reads the file afresh at each call, so the text is what has been written up to that moment.
    // For the final messages, call it after Wait.
    std::string StdErr() const {
        std::ifstream f(m_Dir / "stderr.txt");
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Lets the bot play `content` headless and answers the exit code.
    int RunAutoplay(const fs::path& content) {
        // Passes no "--scene", so the game takes its usual start through Scenes/Main.json, and the
        // tests below can damage the scenes on that path. The frame limit ends a run that nothing
        // stops earlier.
        test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                                {"--headless", "--autoplay", "--frames", "300", "--content", content.string(),
                                 "--data-dir", (m_Dir / "data").string()},
                                m_Dir / "stderr.txt");
        return game.Wait();
    }
    // Counts lines, not messages: a report that runs over several lines adds one entry for the
    // line holding the mark. The tests that demand exactly one error also count on stderr.txt
    // holding the latest run alone.
    std::vector<std::string> ErrorLines() const {
        std::istringstream lines(StdErr());
        std::vector<std::string> errors;
        for (std::string line; std::getline(lines, line);)
            if (line.find("[error]") != std::string::npos) errors.push_back(line);
        return errors;
    }

    // Must stay declared before m_Dir, which refers to the path inside it; members are initialised
    // in order of declaration.
    test::ScratchFolder m_Scratch{"nf-driver-process"};
    const fs::path& m_Dir = m_Scratch.path();
};

TEST_F(DriverProcess, ScriptedSessionThenQuit) {
    {
        // A stored progress document, as the game keeps it (past its one-time wipe of old layouts).
        Preferences stored(m_Dir / "data" / EngineHost::kPreferencesFile);
        stored.SetInt("CLEARED_DATA", 2);
        stored.SetString("USER_DATA", R"({"gems":150,"keys":2})");
        stored.SetInt("RATING_POPUP", 1);
        ASSERT_TRUE(stored.Save());
    }
    auto game = Launch();
    EXPECT_EQ(Ask(*game, R"({"op":"step","frames":2})")["frame"], 2);
    json state = Ask(*game, R"({"op":"state"})");
    EXPECT_EQ(state["screens"], json::array({"EngineTest"}));
    EXPECT_EQ(state["now"], "2026-03-10T15:00:00");
    // Compares the whole object, so a field added to the stored progress on loading would fail
    // here too.
    EXPECT_EQ(state["user"], json({{"gems", 150}, {"keys", 2}}));
    EXPECT_EQ(state["prefs"]["RATING_POPUP"], 1);
    bool title = false;
    for (const json& e : state["ui"]) title = title || (e["name"] == "Title" && e["text"] == "Nimbus Fold");
    EXPECT_TRUE(title) << state["ui"].dump();

    // A line that cannot be parsed still gets an answer, and the session goes on: the requests
    // after it depend on that.
    EXPECT_EQ(Ask(*game, "this is not json")["ok"], false);
    // 86400 seconds is one day, so the date moves from the 10th to the 11th and the time of day
    // stays.
    EXPECT_EQ(Ask(*game, R"({"op":"clock","advance":86400})")["now"], "2026-03-11T15:00:00");
    // One second is 60 frames, and 2 were run before, which gives 62. The sum also shows that
    // neither the bad line nor the clock change ran a frame.
    EXPECT_EQ(Ask(*game, R"({"op":"step","seconds":1})")["frame"], 62);
    EXPECT_EQ(Ask(*game, R"({"op":"quit"})"), json({{"ok", true}}));
    EXPECT_FALSE(game->ReadLine(5)) << "nothing follows the answer to quit";
    EXPECT_EQ(game->Wait(), 0) << StdErr();

    // Everything it wrote is in the data folder: the preferences and the log.
    EXPECT_TRUE(fs::exists(m_Dir / "data" / EngineHost::kLogFile));
    EXPECT_TRUE(fs::exists(m_Dir / "data" / EngineHost::kPreferencesFile));
}

// Closing standard input is the other way to end a session, with the same exit code 0 as "quit".
// DriverSession's destructor depends on it.
TEST_F(DriverProcess, EndOfInputQuitsCleanly) {
    auto game = Launch();
    EXPECT_EQ(Ask(*game, R"({"op":"step","frames":1})")["ok"], true);
    const json state = Ask(*game, R"({"op":"state"})");
    EXPECT_TRUE(state["user"].is_null()) << "no progress document yet";
    game->CloseInput();
    EXPECT_FALSE(game->ReadLine(5));
    EXPECT_EQ(game->Wait(), 0) << StdErr();
}

TEST_F(DriverProcess, AMissingStartSceneIsReportedAndTheSessionRuns) {
    auto game = Launch({"--scene", "NoSuchScreen"});
    Ask(*game, R"({"op":"step","frames":1})");
    const json state = Ask(*game, R"({"op":"state"})");
    EXPECT_TRUE(state["screens"].empty());
    bool reported = false;
    // The message must start the log text, not merely occur in it, hence the comparison with
    // position 0.
    for (const json& line : state["log"])
        reported = reported || line["text"].get<std::string>().find("Scene not found: Scenes/NoSuchScreen.json") == 0;
    EXPECT_TRUE(reported) << state["log"].dump();
    game->CloseInput();
    EXPECT_EQ(game->Wait(), 0);
}

TEST_F(DriverProcess, AStartSceneThatCannotBeLoadedStopsTheGameWithOneLine) {
    const fs::path content = m_Dir / "content";
    // Works on a copy, since the scene is about to be overwritten and the other tests use the real
    // content folder.
    fs::copy(NF_CONTENT_DIR, content, fs::copy_options::recursive);
    // Valid JSON with an unknown component type, so it gets past the parser and fails when the
    // components are checked; the error then gives the place as /components/0/type.
    std::ofstream(content / "Scenes" / "Main.json", std::ios::trunc) << R"({"name":"Main","components":[{"type":"Nope"}]})";
    EXPECT_EQ(RunAutoplay(content), 1);
    const std::vector<std::string> errors = ErrorLines();
    // Has to be an assertion that ends the test, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << StdErr().substr(0, 2000);
    EXPECT_NE(errors[0].find("The start scene cannot be used: Scenes/Main.json: /components/0/type: unknown component "
                             "type \"Nope\""),
              std::string::npos)
        << errors[0];
}

// The screens the start goes on to are checked with it: the game stops at once, as for the start scene,
// rather than running on with nothing to play.
TEST_F(DriverProcess, ASceneTheFirstScreensNeedThatCannotBeUsedStopsTheGameWithOneLine) {
    const fs::path content = m_Dir / "content";
    fs::copy(NF_CONTENT_DIR, content, fs::copy_options::recursive);
    struct Case {
        const char* scene;
        const char* text;  // nullptr: the file is removed
        const char* error;
    };
    // One case for each way a scene can fail: text cut off in the middle of a key, no file at all,
    // and a well-formed document with an unknown component.
    const Case cases[] = {
        {"Game", R"({"name":"Game","comp)", "A scene the first screens need cannot be used: Scenes/Game.json: invalid JSON"},
        {"ShowCollection", nullptr, "Scene not found: Scenes/ShowCollection.json"},
        {"Loading", R"({"name":"Loading","components":[{"type":"Nope"}]})",
         "A scene the first screens need cannot be used: Scenes/Loading.json: /components/0/type: unknown component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const fs::path scene = content / "Scenes" / (std::string(c.scene) + ".json");
        // Lies outside the content folder, so the game does not find the set-aside scene there.
        const fs::path kept = m_Dir / "kept.json";
        fs::rename(scene, kept);
        // Without a text the scene simply stays absent after the rename.
        if (c.text) std::ofstream(scene) << c.text;
        EXPECT_EQ(RunAutoplay(content), 1);
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u) << StdErr().substr(0, 2000);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // Removing a file that does not exist is no error, so the case without a file passes
        // through here too. Putting the good scene back leaves each case with a single fault;
        // otherwise an earlier one could be reported in its place.
        fs::remove(scene);
        fs::rename(kept, scene);
    }
}

TEST_F(DriverProcess, CommandLineMistakesStopBeforeStarting) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string stderrMentions;
    };
    // Exit code 2 goes with arguments that are unknown or exclude each other, and 1 with a run
    // that cannot start as asked: headless with nothing to end it, or a content folder that is not
    // there. "--autoplay" alone does not count as an end.
    const std::vector<Case> cases = {
        {{"--bogus"}, 2, "not expected: --bogus"},
        {{"--headless", "--autoplay"}, 1, "--headless needs --driver or --frames N"},
        {{"--autoplay", "--driver"}, 2, "--driver excludes --autoplay"},
        {{"--headless"}, 1, "--headless needs --driver or --frames N"},
        {{"--headless", "--frames", "2", "--content", "/no/such/folder"}, 1, "/no/such/folder"},
    };
    for (const Case& c : cases) {
        // Uses the case's arguments alone, without Launch's defaults, whose "--driver" would hide
        // the headless mistakes.
        test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"), c.args, m_Dir / "stderr.txt");
        EXPECT_FALSE(game.ReadLine(10)) << "nothing on standard output";
        EXPECT_EQ(game.Wait(), c.exitCode) << c.args.front();
        EXPECT_NE(StdErr().find(c.stderrMentions), std::string::npos) << StdErr();
    }
}

TEST_F(DriverProcess, ContentThatCannotBeUsedStopsTheGameAndSaysWhichFile) {
    const fs::path content = m_Dir / "content";
    fs::copy(NF_CONTENT_DIR, content, fs::copy_options::recursive);
    // The field holds a string the game refuses, and the message must lead to it by file, array
    // index and field name.
    std::ofstream(content / "Data/Gift.json") << R"([{"stage_id":1,"misterous_gift":"yes"}])";
    test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                            {"--headless", "--frames", "30", "--content", content.string(), "--data-dir",
                             (m_Dir / "data").string()},
                            m_Dir / "stderr.txt");
    EXPECT_FALSE(game.ReadLine(30));
    EXPECT_EQ(game.Wait(), 1) << StdErr();
    EXPECT_NE(StdErr().find("The game's content cannot be used: Data/Gift.json [0].misterous_gift"), std::string::npos)
        << StdErr();
    // This is the summary that HeadlessFramesRunAndExit finds after a full run, so its absence
    // shows the game stopped before its frames.
    EXPECT_EQ(StdErr().find("30 frames in"), std::string::npos) << "no frame runs";
}

// Without "--driver" nothing may appear on standard output, even in a successful run; the summary
// of frames goes to standard error.
TEST_F(DriverProcess, HeadlessFramesRunAndExit) {
    test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                            {"--headless", "--frames", "30", "--content", NF_CONTENT_DIR, "--data-dir",
                             (m_Dir / "data").string(), "--scene", "EngineTest"},
                            m_Dir / "stderr.txt");
    EXPECT_FALSE(game.ReadLine(30));
    EXPECT_EQ(game.Wait(), 0) << StdErr();
    EXPECT_NE(StdErr().find("30 frames in"), std::string::npos) << StdErr();
}

}  // namespace
}  // namespace nf
