/*
 * Exercises logging, random numbers and local time through their public functions. The log, the
 * random generator and the installed clock are reached through static calls, so their state
 * outlives a single test. The log tests therefore take Log::NextIndex() first and read back only
 * the lines from that index on, which keeps lines of earlier tests out of the counts. Where a log
 * file is read, the sink has been detached first with an empty path. The clock tests put the
 * system clock and the TZ variable back when they are done.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/engine/core/FifoWatchdog.h"

using namespace nf;
using namespace std::chrono_literals;

// ---- Log ----

namespace {

// Reads in binary, so the bytes come back unchanged. A file that cannot be opened gives an empty
// text, the same as an empty file, so a check for absent text alone does not prove that the file
// exists.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// getline drops the line ends, and a newline at the very end adds no empty last line: "a\nb\n"
// gives two entries.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(FileText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh folder for one test's log files, removed afterwards.
class LogFolder {
public:
    // The process id in the name keeps test processes running side by side apart. The constructor
    // only clears the path and does not create the folder, so a test relies on Log::SetFile for
    // that or creates it itself.
    explicit LogFolder(const std::string& name)
        : m_Path(std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_Path);
    }
    // The sink is detached before the folder goes, so the log no longer points into it. Being a
    // destructor, this also runs when an ASSERT leaves the test early, and it turns the console
    // back on for the tests that switched it off.
    ~LogFolder() {
        Log::SetFile({});
        Log::SetConsole(true);
        std::filesystem::remove_all(m_Path);
    }
    const std::filesystem::path& path() const { return m_Path; }
    // Gives bare file names, sorted by the set, so a comparison does not depend on directory
    // order. The iterator throws when the folder does not exist.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Path)) names.insert(entry.path().filename());
        return names;
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace

TEST(Log, MemoryKeepsLinesWithRunningIndicesAndLevels) {
    const uint64_t start = Log::NextIndex();
    Log::Info("first");
    Log::Warning("second");
    // The message is a format string: the doubled braces come out as "{}", while the percent sign
    // has no special meaning.
    Log::Error("third: {{}} braces and 100% kept");
    const auto lines = Log::LinesSince(start);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].index, start);
    EXPECT_EQ(lines[2].index, start + 2);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "third: {} braces and 100% kept");
    // The index passed in is included: from start + 2 there is one line, the third, and from start
    // + 3 there is none.
    EXPECT_EQ(Log::LinesSince(start + 2).size(), 1u);
    EXPECT_TRUE(Log::LinesSince(start + 3).empty());
    EXPECT_EQ(Log::NextIndex(), start + 3);
}

TEST(Log, ArgumentsAreFormattedAndRuntimeTextIsKeptAsIs) {
    const uint64_t start = Log::NextIndex();
    // The braces here would be a placeholder and an escape in a format string. Passed as an
    // argument for "{}", they are copied without being parsed.
    const std::string runtime = "a {} b {{ 100%";
    Log::Info("{}", runtime);
    Log::Info("{:f} {}", 0.25f, std::to_string(0.25f));  // the fixed form std::to_string gave
    Log::Warning("{} {} {}", true, std::size_t{42}, std::filesystem::path("a/b c").string());
    const auto lines = Log::LinesSince(start);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, runtime);
    EXPECT_EQ(lines[1].text, "0.250000 0.250000");
    EXPECT_EQ(lines[2].text, "true 42 a/b c");
}

TEST(Log, ArgumentThatCannotBeFormattedIsReportedNotThrown) {
    const uint64_t start = Log::NextIndex();
    // Formatting a null string pointer fails at run time. The failure takes the place of the
    // message: one line, raised from Info to Error, that quotes the format string so the faulty
    // call can be found.
    const char* missing = nullptr;
    EXPECT_NO_THROW(Log::Info("name {}", missing));
    const auto lines = Log::LinesSince(start);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "Log: cannot format \"name {}\": string pointer is null");
}

TEST(Log, MemoryIsBoundedAndIndicesKeepRunningAfterClear) {
    Log::SetConsole(false);
    const uint64_t start = Log::NextIndex();
    // Memory holds 4096 lines, so 5000 lines push out the oldest 904. The first one left has index
    // start + 904, and asking from start simply returns what is still there.
    for (int i = 0; i < 5000; ++i) Log::Info("line {}", i);
    Log::SetConsole(true);
    const auto lines = Log::LinesSince(start);
    ASSERT_EQ(lines.size(), 4096u);
    EXPECT_EQ(lines.back().text, "line 4999");
    EXPECT_EQ(lines.front().index, start + 5000 - 4096);
    // Clearing drops the lines but does not restart the count. The next line gets start + 5000, so
    // a reader that remembers an index does not mistake new lines for old ones.
    Log::ClearMemory();
    EXPECT_TRUE(Log::LinesSince(0).empty());
    Log::Info("after clear");
    const auto after = Log::LinesSince(0);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].index, start + 5000);
}

TEST(Log, ConcurrentWritersLoseNoLine) {
    Log::SetConsole(false);
    const uint64_t start = Log::NextIndex();
    std::vector<std::thread> writers;
    // Four threads with 200 lines each make 800. Their order is open, so two things are checked:
    // the indices run without a gap or a repeat, and the 800 texts all differ, which rules out
    // lost, doubled or mixed lines.
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Log::Info("{}:{}", t, i);
        });
    for (auto& w : writers) w.join();
    Log::SetConsole(true);
    const auto lines = Log::LinesSince(start);
    ASSERT_EQ(lines.size(), 800u);
    std::set<std::string> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].index, start + i);
        texts.insert(lines[i].text);
    }
    EXPECT_EQ(texts.size(), 800u);
}

TEST(Log, FileSinkCreatesItsFolderAndStopsOnEmptyPath) {
    // Two folder levels are missing once the parent is removed, so the sink has to create the
    // whole chain and not just the last folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("nf_log_" + std::to_string(getpid())) / "nested";
    std::filesystem::remove_all(folder.parent_path());
    const auto file = folder / "game.log";
    Log::SetFile(file);
    Log::Error("written to the file");
    // The empty path ends file logging. The line logged after it must be missing from the file,
    // which is read only now that the sink is detached.
    Log::SetFile({});
    Log::Info("not in the file");
    const std::string content = FileText(file);
    EXPECT_NE(content.find("[error] written to the file"), std::string::npos) << content;
    EXPECT_EQ(content.find("not in the file"), std::string::npos);
    std::filesystem::remove_all(folder.parent_path());
}

TEST(Log, UnwritableFileIsReportedNotFatal) {
    const uint64_t start = Log::NextIndex();
    // No folder can be created under /proc, not even by root, so this fails whatever rights the
    // tests run with. SetFile itself logs the single error line, and the next message still
    // reaches memory.
    Log::SetFile("/proc/nf-no-such-dir/game.log");
    const auto lines = Log::LinesSince(start);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("/proc/nf-no-such-dir/game.log"), std::string::npos);
    Log::Info("still logging");
    EXPECT_EQ(Log::LinesSince(start).size(), 2u);
}

TEST(Log, AFifoOrAFolderAtTheFilesNameIsReportedAndNeverWaitedOn) {
    LogFolder folder("nf_log_special");
    std::filesystem::create_directories(folder.path());
    const auto fifo = folder.path() / "fifo.log";
    // Opening a FIFO for writing normally blocks until somebody reads from it, so a plain open in
    // SetFile would hang the program here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto taken = folder.path() / "taken.log";
    // The folder has something in it, so a plain remove of the name would fail too.
    std::filesystem::create_directories(taken / "inside");
    for (const auto& [file, kind] : {std::pair{fifo, "a FIFO"}, std::pair{taken, "a folder"}}) {
        const uint64_t start = Log::NextIndex();
        EXPECT_TRUE(test::ReturnsWithoutWaitingOn(file, [&] { Log::SetFile(file); })) << kind;
        Log::Info("still logging");
        const auto lines = Log::LinesSince(start);
        // Exactly two lines: the report from SetFile and the message after it. A report repeated
        // for each message would make it three.
        ASSERT_EQ(lines.size(), 2u) << kind;
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].text, "Log: " + file.string() + " is " + kind + ", not a regular file; no log file is written");
        EXPECT_EQ(lines[1].text, "still logging");
    }
}

TEST(Log, FileRotatesAtItsBoundKeepingTheNewestLinesInTheCurrentFile) {
    LogFolder folder("nf_log_rotation");
    const auto file = folder.path() / "game.log";
    constexpr std::size_t kMaxBytes = 2048;
    constexpr std::size_t kKept = 2;
    Log::SetConsole(false);
    // With a bound of 2048 bytes and two older files kept, at most about 6 KB of the output can
    // remain, so the earliest lines are expected to be gone.
    Log::SetFile(file, kMaxBytes, kKept);
    for (int i = 0; i < 200; ++i) Log::Info("rotation line {:03}", i);  // about 10 KB: five times the bound

    // The game starts again on the same file: the bound holds across runs.
    Log::SetFile(file, kMaxBytes, kKept);
    for (int i = 200; i < 260; ++i) Log::Info("rotation line {:03}", i);
    Log::SetFile({});

    // A higher number means an older file: the current one is game.log, the one before it
    // game.1.log, and game.2.log is the oldest still kept.
    EXPECT_EQ(folder.Files(), (std::set<std::string>{"game.log", "game.1.log", "game.2.log"}));
    for (const std::string& name : folder.Files())
        EXPECT_LE(std::filesystem::file_size(folder.path() / name), kMaxBytes) << name;
    // Oldest file first, the lines run on without a gap and end with the newest in the current file.
    std::vector<std::string> lines;
    for (const char* name : {"game.2.log", "game.1.log", "game.log"})
        for (const std::string& line : FileLines(folder.path() / name)) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(FileLines(file).back().find("[info] rotation line 259"), std::string::npos) << FileLines(file).back();
    const int first = std::stoi(lines.front().substr(lines.front().size() - 3));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "rotation line %03d", first + static_cast<int>(i));
        EXPECT_NE(lines[i].find(expected), std::string::npos) << lines[i];
    }
    // Together with the loop above, this fixes the end of the run. If the oldest line kept were
    // 140, there would have to be 120 lines, 140 to 259.
    EXPECT_EQ(first + static_cast<int>(lines.size()), 260);
}

TEST(Log, FileKeepsItsDefaultBound) {
    LogFolder folder("nf_log_default_bound");
    const auto file = folder.path() / "game.log";
    Log::SetConsole(false);
    Log::SetFile(file);
    const std::string filler(1000, 'x');
    // Each line is longer than the 1000 filler characters, so 100 lines more than the bound
    // divided by 1000 is certain to pass the bound and force a rotation.
    const std::size_t lines = Log::kFileMaxBytes / filler.size() + 100;
    for (std::size_t i = 0; i < lines; ++i) Log::Info("{} {}", i, filler);
    Log::SetFile({});

    EXPECT_EQ(folder.Files(), (std::set<std::string>{"game.log", "game.1.log"}));
    EXPECT_LE(std::filesystem::file_size(folder.path() / "game.1.log"), Log::kFileMaxBytes);
    EXPECT_NE(FileText(file).find(std::to_string(lines - 1) + " " + filler), std::string::npos);
}

// ---- Random ----

TEST(Random, SameSeedGivesTheSameSequence) {
    // Mixes the three kinds of draw, so a difference in any of them shows. Whole numbers up to
    // 1000 are exact in a float, so the cast hides nothing.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
            out.push_back(Random::Range(-2.0f, 5.0f));
            out.push_back(Random::value());
        }
        return out;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntegerRangeExcludesItsMaximumAndCoversEveryValue) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The values allowed are -3 to 3, seven in all. With 2000 draws, the chance of missing one
        // of them is negligible.
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // The full int span does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, which does not fit an int, so it cannot be worked
        // out with plain int subtraction.
        const int v = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, EmptyOrReversedIntegerRangeReturnsMin) {
    // For integers the first argument wins when nothing lies between the bounds: Range(0, -10)
    // gives 0.
    for (auto [min, max] : {std::pair{5, 5}, {5, 4}, {0, -10}}) EXPECT_EQ(Random::Range(min, max), min);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    Random::Seed(11);
    // Each starts at the opposite end, so the first draws replace them. After 5000 draws, both
    // outer hundredths of the range should have been hit.
    float low = 1, high = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    // Unlike the integer form, which returns its first argument, reversed float bounds give a
    // value between the two.
    const float reversed = Random::Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

// ---- Local clock ----

TEST(LocalTime, IsoFormatRoundTripsAndCarriesOver) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* iso;
    };
    // The iso text serves twice: as the expected output for the fields before it, and as input
    // that must parse back to the same time. Fields out of range are carried over, so second -1 on
    // 1 January lands in the year before.
    const Case cases[] = {
        {2024, 2, 29, 23, 59, 59, "2024-02-29T23:59:59"},
        {1969, 12, 31, 0, 0, 1, "1969-12-31T00:00:01"},   // before the epoch
        {2023, 13, 1, 0, 0, 0, "2024-01-01T00:00:00"},    // month carries into the year
        {2023, 3, 0, 0, 0, 0, "2023-02-28T00:00:00"},     // day 0 is the last of the month before
        {2023, 1, 31, 24, 0, 0, "2023-02-01T00:00:00"},   // hour 24 is the next midnight
        {2023, 1, 1, 0, 0, -1, "2022-12-31T23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        const LocalTime t = MakeLocalTime(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(FormatIsoLocalTime(t), c.iso);
        const auto parsed = ParseIsoLocalTime(c.iso);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, t);
    }
}

TEST(LocalTime, ParseRejectsMalformedOrImpossibleTimes) {
    // Some entries name a day or time that does not exist, such as 29 February in 2023. Others
    // break the fixed form: a space for the T, a one-digit month, a trailing Z, missing seconds, a
    // sign or a letter. Nothing is carried here: hour 24, which MakeLocalTime turns into the next
    // midnight, is refused.
    for (const char* text : {"", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00",
                             "2024-00-10T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00",
                             "2024-01-01T00:00:60", "2024-01-01 00:00:00", "2024-1-01T00:00:00",
                             "2024-01-01T00:00:00Z", "2024-01-01T00:00", "+024-01-01T00:00:00",
                             "2024-01-01T0a:00:00"}) {
        EXPECT_FALSE(ParseIsoLocalTime(text).has_value()) << text;
    }
}

TEST(LocalClock, InstalledClockIsUsedUntilReset) {
    const LocalTime start = MakeLocalTime(2030, 6, 15, 12);
    // The test keeps its own shared pointer, so it can move the clock on after installing it. Time
    // stands still between calls to Advance.
    auto manual = std::make_shared<ManualLocalClock>(start);
    LocalClock::Install(manual);
    EXPECT_EQ(LocalClock::Now(), start);
    manual->Advance(90s);
    EXPECT_EQ(FormatIsoLocalTime(LocalClock::Now()), "2030-06-15T12:01:30");
    // A null clock brings the system clock back. Without this, later tests would see the time
    // frozen in 2030.
    LocalClock::Install(nullptr);
    EXPECT_NE(dynamic_cast<SystemLocalClock*>(&LocalClock::Installed()), nullptr);
}

TEST(LocalClock, SystemClockFollowsTheTimeZone) {
    const char* saved = std::getenv("TZ");
    // Copied because the setenv calls below may invalidate the pointer that getenv returned.
    const std::string savedZone = saved ? saved : "";
    // POSIX zone strings: "UTC-3" is three hours ahead of UTC.
    using Zone = std::pair<const char*, std::chrono::minutes>;
    for (auto [zone, offset] : {Zone{"UTC0", 0h}, Zone{"UTC-3", 3h}, Zone{"UTC+5:30", -5h - 30min}}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        const auto utc = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        // Local time minus UTC minus the expected offset should be nothing. UTC is read first and
        // rounded down, so the local reading can only be a little later, hence 0 to 2 seconds.
        const auto difference = SystemLocalClock().NowLocal().time_since_epoch() - utc.time_since_epoch() - offset;
        EXPECT_GE(difference, 0s);
        EXPECT_LE(difference, 2s);
    }
    // The pointer decides, not the copied text: a variable that was not set is removed again
    // rather than left behind empty.
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
