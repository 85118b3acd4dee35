/*
 * Plays the game from outside: each action becomes one JSON line to the child process, and one
 * line is read back before the next is sent. The helpers go through Ask, which demands success,
 * and Ask through Send, which only demands an answer. State also collects analytics records, so
 * Received knows only what earlier State calls brought in. The two bots repeat a cycle of reading
 * the state, working out a finger movement, sending it and reading again. The static store
 * functions need no session and work on the preferences file directly.
 */
#include "DriverSession.h"

#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>

namespace nf::test {

namespace {

using json = nlohmann::json;

// The first waypoint on the shortest way from `from` to an edge still to cut (breadth first over the
// stage graph of the driver's "game" section); nullopt when every edge to cut is done.
std::optional<int> NextHop(const json& game, int from) {
    const json& edges = game["edges"];
    const std::size_t count = game["waypoints"].size();
    // For each waypoint, the neighbour of `from` through which it was first reached; -1 means not
    // reached yet, so this also serves as the visited mark.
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
            // Edges at the start name a new first hop, and later ones inherit it. With 0-1 and 1-2
            // done and 2-3 uncut, starting at 0: waypoint 1 gets hop 1, 2 inherits 1, and edge 2-3
            // returns 1.
            const int hop = at == from ? other : firstHop[static_cast<std::size_t>(at)];
            // Tested before the visited check, because an uncut edge may join two waypoints
            // already reached. Edges that need no cutting are still used as a way through.
            if (e["isEdgeWin"] && !e["isEdgeDone"]) return hop;
            if (firstHop[static_cast<std::size_t>(other)] == -1) {
                firstHop[static_cast<std::size_t>(other)] = hop;
                queue.push_back(other);
            }
        }
    }
    // Also the result when uncut edges remain but cannot be reached; the caller treats it as a
    // failure, since it asks only while the level is not won.
    return std::nullopt;
}

}  // namespace

DriverSession::DriverSession(const std::filesystem::path& dataDir, const std::filesystem::path& stderrFile,
                             const std::vector<std::string>& extraArgs)
    : m_StdErr(stderrFile) {
    std::vector<std::string> args{"--headless", "--driver", "--content", NF_CONTENT_DIR, "--data-dir", dataDir.string(),
                                  "--seed", "5", "--clock", "2026-03-10T15:00:00"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    m_Game = std::make_unique<ChildProcess>(ChildProcess::BuiltProgram("app/nimbus-fold"), args, stderrFile);
}

// End of input makes the driver quit, and waiting ensures the process is gone before the caller
// reads or removes its data folder. The exit code is not checked.
DriverSession::~DriverSession() {
    if (!m_Game) return;
    m_Game->CloseInput();
    m_Game->Wait();
}

void DriverSession::WriteStore(const std::filesystem::path& dataDir, const json& progress, const json& intPrefs) {
    // The progress document is stored as text inside the JSON, so it is dumped twice, and
    // StoredProgress parses twice to get it back.
    json values = {{"CLEARED_DATA", {{"int", 2}}}, {"USER_DATA", {{"text", progress.dump()}}}};
    for (auto it = intPrefs.begin(); it != intPrefs.end(); ++it) values[it.key()] = json::object({{"int", it.value()}});
    std::ofstream(dataDir / "preferences.json") << json({{"version", 1}, {"values", values}}).dump();
}

json DriverSession::StoredValues(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "preferences.json");
    // A missing or broken file gives a discarded value here instead of an exception.
    const json prefs = json::parse(in, nullptr, false);
    return prefs.is_discarded() ? json::object() : prefs["values"];
}

json DriverSession::StoredProgress(const std::filesystem::path& dataDir) {
    const json values = StoredValues(dataDir);
    if (!values.contains("USER_DATA")) return json::object();
    return json::parse(values["USER_DATA"].value("text", ""), nullptr, false);
}

// An answer that reports an error passes, so tests of refusals use this rather than Ask. With no
// answer, the empty object lets the caller carry on after the recorded failure.
json DriverSession::Send(const json& request) {
    m_Game->WriteLine(request.dump());
    const std::optional<std::string> answer = m_Game->ReadLine();
    if (!answer) {
        ADD_FAILURE() << "no answer to " << request.dump() << "\n" << StdErr();
        return json::object();
    }
    json parsed = json::parse(*answer, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << *answer;
    return parsed;
}

json DriverSession::Ask(const json& request) {
    json answer = Send(request);
    EXPECT_EQ(answer.value("ok", false), true) << request.dump() << " -> " << answer.dump();
    return answer;
}

// The last tenth of a second gives the game frames in which to act on the closed video.
void DriverSession::WatchVideo() {
    Seconds(0.8);
    Ask({{"op", "ads"}, {"close", true}});
    Seconds(0.1);
}

json DriverSession::State() {
    json state = Ask({{"op", "state"}});
    for (const json& record : state.value("analytics", json::array())) m_Analytics.push_back(record);
    return state;
}

bool DriverSession::Received(const json& expected) const {
    // All expected fields must match within one record; further fields in it are ignored.
    for (const json& record : m_Analytics) {
        bool all = true;
        for (auto it = expected.begin(); it != expected.end(); ++it)
            all = all && record.contains(it.key()) && record[it.key()] == it.value();
        if (all) return true;
    }
    return false;
}

std::string DriverSession::StdErr() const {
    std::ifstream f(m_StdErr);
    return {std::istreambuf_iterator<char>(f), {}};
}

json DriverSession::WinLevelByDrags() {
    const float centreX = 540, centreY = 960, reach = 160;
    json game = State()["game"];
    for (int hop = 0; hop < 40 && game.is_object() && !game["isWin"].get<bool>(); ++hop) {
        // Copied, because `game` is replaced inside the waiting loop below, which ends the
        // references taken from it here.
        const int current = game["currentWaypoint"];
        const json& laser = game["laserWorld"];
        const json& at = game["waypoints"][static_cast<std::size_t>(current)]["world"];
        // Compares x and z only, so a difference in height does not matter.
        const bool resting = std::hypot(laser[0].get<float>() - at[0].get<float>(),
                                        laser[2].get<float>() - at[2].get<float>()) < 0.01f;
        const json& here = game["waypoints"][static_cast<std::size_t>(current)]["screen"];
        float dx = 0, dy = 0;
        if (resting) {
            const std::optional<int> next = NextHop(game, current);
            if (!next) {
                ADD_FAILURE() << "edges left to cut but none reachable";
                return game;
            }
            const json& there = game["waypoints"][static_cast<std::size_t>(*next)]["screen"];
            dx = there[0].get<float>() - here[0].get<float>();
            dy = there[1].get<float>() - here[1].get<float>();
            const float length = std::hypot(dx, dy);
            // Scales the drag to a fixed length, keeping its direction: an offset of (30, 40) has
            // length 50 and becomes (96, 128), length 160.
            dx *= reach / length;
            dy *= reach / length;
        }
        // Press in the middle of the board, drag toward the next waypoint (or hold still to run on to
        // the end of the edge being travelled), and release on arrival.
        Finger("down", centreX, centreY);
        Step(1);
        Finger("move", centreX + dx, centreY + dy);
        // Waits at most 120 frames, two seconds of play; the finger is lifted even if nothing was
        // reached.
        for (int wait = 0; wait < 20; ++wait) {
            Step(6);
            game = State()["game"];
            if (game["currentWaypoint"] != current || game["isWin"].get<bool>()) break;
        }
        Finger("up", centreX + dx, centreY + dy);
        Step(1);
        game = State()["game"];
    }
    // After 40 hops this may be a level not yet won, so callers must check "isWin".
    return game;
}

json DriverSession::SprayToCompletion(const std::function<void(const json&)>& onState) {
    json section = State()["collection"];
    for (int sweep = 0; sweep < 60 && section.value("isPaint", false); ++sweep) {
        const json& rect = section["rect"];
        const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
        // Six rows from 15% to 85% of the height, repeated, less the 100 pixels by which the paint
        // lands above the finger. With y 400 and h 600, sweep 2 aims at 658 and puts the finger at
        // 558.
        const float row = y + h * (0.15f + 0.7f * static_cast<float>(sweep % 6) / 5.0f) - 100;
        Finger("down", x + w * 0.1f, row);
        for (int step = 1; step <= 12; ++step) {
            Step(2);
            Finger("move", x + w * (0.1f + 0.8f * static_cast<float>(step) / 12.0f), row);
        }
        // Gives the last move a frame of its own before the finger lifts.
        Step(1);
        Finger("up", x + w * 0.9f, row);
        Step(1);
        const json state = State();
        if (onState) onState(state);
        section = state["collection"];
    }
    return section;
}

}  // namespace nf::test
