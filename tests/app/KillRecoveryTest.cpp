// The real game killed with SIGKILL at random moments while the bot plays, many times during a save,
// and started again on the same data folder: after every kill the store is one whole, readable document
// and the player's progress never goes back past what the game had announced as saved. A fast machine
// may let the bot finish the whole game between two kills: that finished store is checked the same way,
// and the next round starts a fresh install in an emptied data folder, so every round has a game to kill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "engine/host/EngineHost.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultRounds = 100;
// A save under way writes "preferences.json.tmp-<process id>".
constexpr const char* kSaveInProgress = "preferences.json.tmp";

bool IsSaveInProgress(const std::string& name) { return name.starts_with(kSaveInProgress); }

bool SaveUnderWay(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (IsSaveInProgress(entry.path().filename().string())) return true;
    return false;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream f(file);
    return {std::istreambuf_iterator<char>(f), {}};
}

// What a kill must never take away.
struct Progress {
    int parts = 0;
    int painted = 0;
    int gems = 0;
    int characters = 0;

    std::string Text() const {
        return std::to_string(parts) + " parts, " + std::to_string(painted) + " painted, " + std::to_string(gems) +
               " gems, " + std::to_string(characters) + " characters";
    }
};

// Whether `now` keeps all of `before`: parts, painted collections and characters only grow, and gems
// only go down when a character was bought with them.
bool Keeps(const Progress& now, const Progress& before) {
    if (now.parts < before.parts || now.painted < before.painted || now.characters < before.characters) return false;
    return now.gems >= before.gems || now.characters > before.characters;
}

// The progress in the stored record, or a reason it is not one whole valid document.
std::optional<Progress> StoredProgress(const fs::path& store, std::string& problem) {
    const json prefs = json::parse(ReadFile(store), nullptr, false);
    if (!prefs.is_object() || prefs.value("version", 0) != 1 || !prefs["values"].is_object()) {
        problem = store.string() + " is not a whole preferences document";
        return std::nullopt;
    }
    for (const auto& [key, value] : prefs["values"].items())
        if (key.starts_with("USER_DATA_CORRUPT_")) {
            problem = "the game set a stored record aside as unreadable: " + key;
            return std::nullopt;
        }
    const json& values = prefs["values"];
    if (!values.contains("USER_DATA")) return Progress{};  // killed before the first record was stored
    const json& stored = values["USER_DATA"];
    const json user = stored.is_object() && stored.contains("text") && stored["text"].is_string()
                          ? json::parse(stored["text"].get<std::string>(), nullptr, false)
                          : json();
    if (!user.is_object()) {
        problem = "USER_DATA is not a JSON object";
        return std::nullopt;
    }
    Progress progress;
    for (const char* series : {"main_series_progress", "daily_series_progress"})
        for (const auto& [id, collection] : user[series]["collection_progress"].items()) {
            progress.parts += static_cast<int>(collection["obtained_parts"].size());
            if (collection["is_paint_complete"].get<bool>()) ++progress.painted;
        }
    progress.gems = user["gems"].get<int>();
    progress.characters = static_cast<int>(user["unlocked_characters"].size());
    return progress;
}

bool HoldsRecord(const fs::path& store) {
    const json prefs = json::parse(ReadFile(store), nullptr, false);
    return prefs.is_object() && prefs.contains("values") && prefs["values"].is_object() &&
           prefs["values"].contains("USER_DATA");
}

// The last "User data: saved (...)" line of a run's log: the progress the game said was on the disk.
std::optional<Progress> LastAnnouncedSave(const std::string& log) {
    static const std::regex saved(R"(User data: saved \((\d+) parts, (\d+) painted, (-?\d+) gems, (\d+) characters\))");
    std::optional<Progress> last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), saved); it != std::sregex_iterator(); ++it)
        last = Progress{std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])};
    return last;
}

// Watches the data folder for the store's temporary file, created when a save begins.
class SaveWatch {
public:
    explicit SaveWatch(const fs::path& folder) : m_Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_Fd >= 0) inotify_add_watch(m_Fd, folder.c_str(), IN_CREATE);
    }
    ~SaveWatch() {
        if (m_Fd >= 0) close(m_Fd);
    }
    bool ok() const { return m_Fd >= 0; }

    // Waits for the `count`-th save to begin; false at the deadline.
    bool WaitForSaves(int count, Clock::time_point deadline) {
        while (count > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{m_Fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = read(m_Fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && IsSaveInProgress(event->name)) --count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

private:
    int m_Fd;
};

// Takes the record out of the store, which still parses (a slip of another program, a half-finished
// edit): a played store that lost its record. False when there is no record to take.
bool DropRecord(const fs::path& store) {
    json prefs = json::parse(ReadFile(store), nullptr, false);
    if (!prefs.is_object() || !prefs["values"].is_object() || !prefs["values"].contains("USER_DATA")) return false;
    prefs["values"].erase("USER_DATA");
    // Written aside and renamed in place, as editors do: the backup may be a second name of the same file.
    const fs::path edited = store.string() + ".edited";
    std::ofstream(edited, std::ios::trunc) << prefs.dump();
    fs::rename(edited, store);
    return true;
}

// Empties the data folder (the folder itself stays, so the watch on it holds): a fresh install.
void StartFreshInstall(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
}

int Rounds() {
    const char* rounds = std::getenv("NF_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : kDefaultRounds;
}

TEST(KillRecovery, ProgressSurvivesSigkillAtRandomMoments) {
    const fs::path dir = fs::temp_directory_path() / ("nf-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const fs::path store = data / EngineHost::kPreferencesFile;
    SaveWatch watch(data);
    ASSERT_TRUE(watch.ok()) << "inotify";

    std::mt19937 random(19);
    Progress kept;  // the most the game had announced or the test had found stored, since the last fresh install
    int mostParts = 0;
    int duringSave = 0;
    int announcedSaves = 0;
    int finishedGames = 0;
    int droppedRecords = 0;
    bool recordDropped = false;  // until the game has taken it back from the backup
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path stderrFile = dir / "stderr.txt";
        // Every tenth round starts on a store whose record is gone: the game takes it back from the
        // backup, and from then on progress must keep what the backup held.
        std::string backupProblem;
        const std::optional<Progress> backedUp =
            round % 10 == 9 && !recordDropped && fs::exists(store.string() + ".bak")
                ? StoredProgress(store.string() + ".bak", backupProblem)
                : std::nullopt;
        if (backedUp && backedUp->parts > 0 && DropRecord(store)) {
            kept = *backedUp;
            recordDropped = true;
            ++droppedRecords;
        }
        test::ChildProcess game(test::ChildProcess::BuiltProgram("app/nimbus-fold"),
                                {"--headless", "--autoplay", "--frames", "100000000", "--seed", std::to_string(round),
                                 "--content", NF_CONTENT_DIR, "--data-dir", data.string(), "--clock",
                                 "2026-03-10T15:00:00"},
                                stderrFile);
        ASSERT_TRUE(game.started());
        // Two rounds in three wait for a save to begin and kill while it is being written (or after a
        // few seconds without one); the others kill at any moment, start-up and level set-up included.
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        if (round % 3 != 2) {
            std::uniform_int_distribution<int> saves(1, 3);
            watch.WaitForSaves(saves(random), deadline);
        } else {
            std::uniform_int_distribution<int> ms(20, 1500);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms(random)));
        }
        const bool finished = !game.Running();
        if (finished) {
            const int exitCode = game.Wait();
            ASSERT_GE(exitCode, 0) << "the game did not exit normally: " << ReadFile(stderrFile);
            ASSERT_NE(ReadFile(stderrFile).find("Autoplay: "), std::string::npos)
                << "the game exited before the bot finished: " << ReadFile(stderrFile);
            ++finishedGames;
            // Fresh installs never come round so often that rounds stop killing anything.
            ASSERT_LE(finishedGames, rounds / 5 + 1) << "the bot finished the whole game " << finishedGames << " times";
        } else {
            game.Kill();
            if (SaveUnderWay(data)) ++duringSave;
        }

        const std::string log = ReadFile(stderrFile);
        if (!fs::exists(store)) {
            ASSERT_EQ(kept.parts + kept.characters, 0) << "the store vanished after progress was saved";
            continue;
        }
        std::string problem;
        const std::optional<Progress> stored = StoredProgress(store, problem);
        ASSERT_TRUE(stored) << problem << "\n" << ReadFile(store);
        if (recordDropped && !HoldsRecord(store)) continue;  // killed before the game read the store
        recordDropped = false;
        if (const std::optional<Progress> announced = LastAnnouncedSave(log)) {
            ++announcedSaves;
            EXPECT_TRUE(Keeps(*stored, *announced))
                << "stored " << stored->Text() << "; announced as saved " << announced->Text();
            if (Keeps(*announced, kept)) kept = *announced;
        }
        EXPECT_TRUE(Keeps(*stored, kept)) << "stored " << stored->Text() << "; earlier " << kept.Text();
        kept = *stored;
        mostParts = std::max(mostParts, kept.parts);
        if (finished) {
            StartFreshInstall(data);
            kept = Progress{};
            recordDropped = false;
        }
    }
    std::cout << "[ kill ] " << rounds << " rounds, " << duringSave << " kills during a save, " << announcedSaves
              << " rounds with an announced save, " << finishedGames
              << " whole games finished, " << droppedRecords
              << " records taken out of the store; progress at the end: " << kept.Text() << "\n";
    EXPECT_GT(mostParts, 0) << "the bot won levels between the kills";
    EXPECT_GT(duringSave, rounds / 10) << "kills landed while a save was being written";
    fs::remove_all(dir);
}

// A second copy of the game started on the data folder a first copy plays on says so and exits at
// once, in either front end mode, leaving the first copy's record and log alone; the first copy killed,
// the next one plays at once.
TEST(KillRecovery, ASecondCopyOnOneDataFolderIsRefusedAndAKilledCopyNeverBlocksTheNext) {
    const fs::path dir = fs::temp_directory_path() / ("nf-two-copies-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    SaveWatch watch(data);
    ASSERT_TRUE(watch.ok()) << "inotify";
    const auto start = [&](const std::string& mode, const fs::path& stderrFile) {
        std::vector<std::string> args = {"--headless", "--content", NF_CONTENT_DIR, "--data-dir", data.string(),
                                         "--clock", "2026-03-10T15:00:00"};
        if (mode == "driver") args.push_back("--driver");
        else args.insert(args.end(), {"--autoplay", "--frames", "100000000", "--seed", "3"});
        return std::make_unique<test::ChildProcess>(test::ChildProcess::BuiltProgram("app/nimbus-fold"), args,
                                                    stderrFile);
    };

    const auto first = start("autoplay", dir / "first.txt");
    ASSERT_TRUE(first->started());
    ASSERT_TRUE(watch.WaitForSaves(1, Clock::now() + std::chrono::seconds(60))) << ReadFile(dir / "first.txt");
    for (const std::string mode : {"autoplay", "driver"}) {
        SCOPED_TRACE(mode);
        const fs::path stderrFile = dir / ("second-" + mode + ".txt");
        const auto second = start(mode, stderrFile);
        ASSERT_TRUE(second->started());
        EXPECT_EQ(second->Wait(60), 1);
        const std::string said = ReadFile(stderrFile);
        EXPECT_NE(said.find("another copy of the game (process " + std::to_string(first->pid()) +
                            ") is already playing on the data folder " + data.string()),
                  std::string::npos)
            << said;
        EXPECT_EQ(ReadFile(data / EngineHost::kLogFile).find("already playing"), std::string::npos)
            << "the second copy wrote into the first one's log";
        EXPECT_TRUE(first->Running()) << ReadFile(dir / "first.txt");
    }
    first->Kill();

    SaveWatch nextWatch(data);  // the saves of the next copy only
    ASSERT_TRUE(nextWatch.ok()) << "inotify";
    const auto next = start("autoplay", dir / "next.txt");
    ASSERT_TRUE(next->started());
    EXPECT_TRUE(nextWatch.WaitForSaves(1, Clock::now() + std::chrono::seconds(60))) << ReadFile(dir / "next.txt");
    EXPECT_TRUE(next->Running()) << ReadFile(dir / "next.txt");
    next->Kill();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nf
