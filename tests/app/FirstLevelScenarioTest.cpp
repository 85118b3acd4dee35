// A fresh player's first level, played through the real game binary as the automation driver: the game
// starts on Main, lands on the first stage, and the level is won by finger drags in drag control.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>

#include <unistd.h>

#include "ChildProcess.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class FirstLevelScenario : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() / ("nf-first-level-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "data");
        m_Game = std::make_unique<test::ChildProcess>(
            test::ChildProcess::BuiltProgram("app/nimbus-fold"),
            std::vector<std::string>{"--headless", "--driver", "--content", NF_CONTENT_DIR, "--data-dir",
                                     (m_Dir / "data").string(), "--seed", "5", "--clock", "2026-03-10T15:00:00"},
            m_Dir / "stderr.txt");
        ASSERT_TRUE(m_Game->started());
    }
    void TearDown() override {
        if (m_Game) {
            m_Game->CloseInput();
            m_Game->Wait();
        }
        fs::remove_all(m_Dir);
    }

    json Ask(const json& request) {
        m_Game->WriteLine(request.dump());
        const std::optional<std::string> answer = m_Game->ReadLine();
        if (!answer) {
            ADD_FAILURE() << "no answer to " << request.dump() << "\n" << StdErr();
            return json::object();
        }
        json parsed = json::parse(*answer, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << *answer;
        EXPECT_EQ(parsed.value("ok", false), true) << request.dump() << " -> " << *answer;
        return parsed;
    }
    json State() {
        json state = Ask({{"op", "state"}});
        for (const json& record : state.value("analytics", json::array())) m_Analytics.push_back(record);
        return state;
    }
    void Step(int frames) { Ask({{"op", "step"}, {"frames", frames}}); }
    void Finger(const char* phase, float x, float y) { Ask({{"op", "finger"}, {"phase", phase}, {"x", x}, {"y", y}}); }
    bool Received(const json& expected) const {
        for (const json& record : m_Analytics) {
            bool all = true;
            for (auto it = expected.begin(); it != expected.end(); ++it)
                all = all && record.contains(it.key()) && record[it.key()] == it.value();
            if (all) return true;
        }
        return false;
    }
    std::string StdErr() const {
        std::ifstream f(m_Dir / "stderr.txt");
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path m_Dir;
    std::unique_ptr<test::ChildProcess> m_Game;
    std::vector<json> m_Analytics;
};

// The first waypoint on the shortest way from `from` to an edge still to cut (breadth first over the
// stage graph of the driver's "game" section); nullopt when every edge to cut is done.
std::optional<int> NextHop(const json& game, int from) {
    const json& edges = game["edges"];
    const std::size_t count = game["waypoints"].size();
    std::vector<int> firstHop(count, -1);
    std::deque<int> queue{from};
    firstHop[static_cast<std::size_t>(from)] = from;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (const json& e : edges) {
            const int a = e["start"], b = e["end"];
            if (a != at && b != at) continue;
            const int other = a == at ? b : a;
            const int hop = at == from ? other : firstHop[static_cast<std::size_t>(at)];
            if (e["isEdgeWin"] && !e["isEdgeDone"]) return hop;
            if (firstHop[static_cast<std::size_t>(other)] == -1) {
                firstHop[static_cast<std::size_t>(other)] = hop;
                queue.push_back(other);
            }
        }
    }
    return std::nullopt;
}

TEST_F(FirstLevelScenario, AFreshPlayerWinsTheFirstStageByFingerDrags) {
    Step(60);  // Main's 0.2 s start sequence, then the Game screen and its warm-up
    json state = State();
    ASSERT_EQ(state["screens"], json::array({"Game"})) << state["log"].dump();
    json game = state["game"];
    EXPECT_EQ(game["stage"], "Series_Main/Collection_1/Stage 1");
    EXPECT_EQ(game["textLevel"], "LEVEL 1");
    ASSERT_EQ(game["isEasyControl"], true) << "easy control is the default";

    // Drag control through the mode switch, as a player does.
    Ask({{"op", "tap"}, {"name", "ModeSwitch"}});
    Step(70);  // the tutorial overlay fades at that first touch
    state = State();
    game = state["game"];
    ASSERT_EQ(game["isEasyControl"], false);
    EXPECT_EQ(state["prefs"]["ToggleMode"], 0);

    const float centreX = 540, centreY = 960, reach = 160;
    for (int hop = 0; hop < 40 && !game["isWin"].get<bool>(); ++hop) {
        const int current = game["currentWaypoint"];
        const json& laser = game["laserWorld"];
        const json& at = game["waypoints"][static_cast<std::size_t>(current)]["world"];
        const bool resting = std::hypot(laser[0].get<float>() - at[0].get<float>(),
                                        laser[2].get<float>() - at[2].get<float>()) < 0.01f;
        const json& here = game["waypoints"][static_cast<std::size_t>(current)]["screen"];
        float dx = 0, dy = 0;
        if (resting) {
            const std::optional<int> next = NextHop(game, current);
            ASSERT_TRUE(next) << "edges left to cut but none reachable";
            const json& there = game["waypoints"][static_cast<std::size_t>(*next)]["screen"];
            dx = there[0].get<float>() - here[0].get<float>();
            dy = there[1].get<float>() - here[1].get<float>();
            const float length = std::hypot(dx, dy);
            dx *= reach / length;
            dy *= reach / length;
        }
        // Press in the middle of the board, drag toward the next waypoint (or hold still to run on to
        // the end of the edge being travelled), and release on arrival.
        Finger("down", centreX, centreY);
        Step(1);
        Finger("move", centreX + dx, centreY + dy);
        for (int wait = 0; wait < 20; ++wait) {
            Step(6);
            game = State()["game"];
            if (game["currentWaypoint"] != current || game["isWin"].get<bool>()) break;
        }
        Finger("up", centreX + dx, centreY + dy);
        Step(1);
        game = State()["game"];
    }
    ASSERT_EQ(game["isWin"], true);
    EXPECT_EQ(game["process"], 100);

    // Progress is saved at the win, before the way to the hub.
    state = State();
    const json& user = state["user"];
    ASSERT_TRUE(user.is_object()) << state["prefs"].dump();
    const json& collections = user["main_series_progress"]["collection_progress"];
    ASSERT_TRUE(collections.contains("1")) << user.dump();
    EXPECT_EQ(collections["1"]["obtained_parts"], json::array({1})) << user.dump();

    Step(120);  // 1.5 s later the hub is requested and the win is logged
    State();
    EXPECT_TRUE(Received({{"name", "game_event_release"}, {"parameter", "win_MAIN"}, {"value", "1"}}));
    EXPECT_TRUE(Received({{"name", "game_event_release"}, {"parameter", "win_collection_MAIN"}, {"value", "1_1"}}));
    EXPECT_TRUE(Received({{"channel", "social"}, {"type", "app_event"}, {"name", "win_MAIN1"}}));
    EXPECT_TRUE(Received({{"channel", "crash_key"}, {"key", "LastGameInfo"},
                          {"value", "series Main, collection 1, part 1"}}));
}

}  // namespace
}  // namespace nf
