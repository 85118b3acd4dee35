/*
 * Checks that a typed key and value store keeps its data on disk through reloads, damaged files,
 * failed saves and sudden kills. Most tests write with one store and then open another on the same
 * path, so the check reads the file and not memory. Beside the main file they look for a ".bak"
 * holding the previous state, temporary files of a save, and ".corrupt-" copies of files that
 * could not be read. The fixture gives each test an empty folder and a log index to search from.
 * The sync switch, the disk counts and the installed store belong to the whole process, so tests
 * compare differences or put them back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

using namespace nf;
namespace fs = std::filesystem;

namespace {

// Returns the bytes unchanged. A file that cannot be opened reads as empty, so tests that care
// about existence ask for it separately.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces the whole content. The stream closes on return, so the bytes are in the file before the
// next line of a test opens it.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Looks only at the folder itself and matches only at the start of a name. Directory order is
// unspecified, so callers expect a single match or sort the contents.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

std::string Key(const char* prefix, std::size_t i) {
    std::string key = prefix;
    key += std::to_string(i);
    return key;
}

// One line has to have the level and contain every part; parts spread over two lines do not count.
// With no parts, any line of that level matches, which is how a test asks whether there was an
// error at all.
bool Logged(uint64_t since, LogLevel level, const std::vector<std::string>& parts) {
    for (const LogLine& line : Log::LinesSince(since)) {
        if (line.level != level) continue;
        bool all = true;
        for (const std::string& part : parts) all = all && line.text.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Opens the writing end of a FIFO for a moment, which ends a read that is blocked on it.
void ReleaseReader(const fs::path& fifo) {
    // Without O_NONBLOCK, this open would itself wait for a reader. With it, the open fails when
    // nobody is reading, and there is nothing to release. Closing the only writing end gives the
    // reader its end of file.
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
}

// Each test gets a folder built from the process id, the suite and the test name, so neither
// parallel processes nor other tests can leave files in its way.
class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base = fs::path(::testing::TempDir()) / ("nf_prefs_" + std::to_string(getpid()));
        folder = base / info->test_suite_name() / info->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
        // Taken last, so searches from here see only what the test itself caused.
        logStart = Log::NextIndex();
    }
    // Removes the folder of the whole process, not just that of this test. That works because
    // tests in one process run one after another and SetUp creates the path again.
    void TearDown() override { fs::remove_all(base); }
    fs::path base;
    fs::path folder;
    fs::path file;
    uint64_t logStart = 0;
};

}  // namespace

TEST_F(PreferencesFile, ValuesReloadWithTheirExactTypeAndBits) {
    // Values that a detour through decimal text tends to damage: negative zero, the smallest
    // denormal, the extremes and a third. 16777217 is already rounded to 16777216 by the compiler,
    // since a float has 24 bits of precision. Infinities and NaN have no JSON number form at all.
    const std::vector<float> floats = {0.1f, -0.0f, 1e-45f, FLT_MAX, -FLT_MIN, 16777217.0f, 1.0f / 3.0f,
                                       INFINITY, -INFINITY, NAN};
    const std::vector<int> ints = {0, -1, INT_MIN, INT_MAX};
    // An empty text, characters that JSON must escape, UTF-8 beyond ASCII, and a long text that
    // looks like JSON itself and must stay a plain string.
    const std::vector<std::string> texts = {"", "quote \" backslash \\ newline \n tab \t", "caf\xC3\xA9 \xE6\x97\xA5",
                                            std::string(20000, 'x') + "{\"json\":[1,2]}"};
    {
        Preferences store(file);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat(Key("f", i), floats[i]);
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt(Key("i", i), ints[i]);
        for (std::size_t i = 0; i < texts.size(); ++i) store.SetString(Key("t", i), texts[i]);
        ASSERT_TRUE(store.Save());
    }
    Preferences loaded(file);
    ASSERT_EQ(loaded.values().size(), floats.size() + ints.size() + texts.size());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const auto& value = loaded.values().at(Key("f", i));
        ASSERT_TRUE(std::holds_alternative<float>(value)) << i;
        // Bits are compared because == would treat -0 and +0 as equal and would fail for NaN,
        // which is not equal to itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(value)), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
    for (std::size_t i = 0; i < ints.size(); ++i) {
        const auto& value = loaded.values().at(Key("i", i));
        ASSERT_TRUE(std::holds_alternative<int>(value)) << i;
        EXPECT_EQ(std::get<int>(value), ints[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(loaded.GetString(Key("t", i)), texts[i]);
}

TEST(Preferences, GettersGiveTheDefaultForMissingKeysAndOtherTypes) {
    Preferences store;
    store.SetInt("n", 5);
    store.SetFloat("x", 0.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    // No conversion takes place: a float of 0.5 read as an int gives the default, not 0.
    EXPECT_EQ(store.GetInt("x", -1), -1);
    EXPECT_EQ(store.GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetInt("n"), 5);
    // Setting another type replaces the value and its type.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "now text");
    EXPECT_TRUE(store.HasKey("n"));
    store.DeleteKey("n");
    EXPECT_FALSE(store.HasKey("n"));
    EXPECT_TRUE(store.Save());  // an in-memory store saves nowhere and succeeds
}

TEST_F(PreferencesFile, MissingFileGivesAnEmptyStoreAndNoErrors) {
    Preferences store(file);
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(fs::exists(file));
    // The empty list matches any error line, so this demands that none was logged. A missing file
    // with no backup is simply a first start.
    EXPECT_FALSE(Logged(logStart, LogLevel::Error, {}));
}

TEST_F(PreferencesFile, SaveWritesOnlyWhenSomethingChanged) {
    Preferences store(file);
    store.SetInt("a", 1);
    store.SetFloat("z", -0.0f);
    ASSERT_TRUE(store.Save());
    // Removing the file makes a write visible: if the next Save wrote anything, the file would be
    // back.
    fs::remove(file);
    // Unchanged values, deleting a missing key: nothing to write.
    store.SetInt("a", 1);
    store.SetFloat("z", -0.0f);
    store.DeleteKey("missing");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(file));
    store.SetFloat("z", 0.0f);  // +0 is a different value from -0
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PreferencesFile, DeletionsPersist) {
    {
        Preferences store(file);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("drop");
        ASSERT_TRUE(store.Save());
    }
    // Opened afresh, so the count comes from the file and shows that the deletion was written, not
    // only the values that were set.
    EXPECT_EQ(Preferences(file).values().size(), 1u);
    {
        Preferences store(file);
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(Preferences(file).values().empty());
}

TEST_F(PreferencesFile, BackupHoldsTheFileAsItWasBeforeTheLastSave) {
    Preferences store(file);
    store.SetInt("generation", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("generation", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(file).GetInt("generation"), 2);
    // The first save has no earlier file to keep. The second turns generation 1 into the backup
    // and puts 2 in its place. The backup has the same format, so it opens as a store of its own.
    EXPECT_EQ(Preferences(fs::path(file.string() + ".bak")).GetInt("generation"), 1);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesFile, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // None of these has a backup beside it, so the store can only start empty. Besides broken JSON
    // there are documents of the wrong shape: another version, no values, a record without a type,
    // an int of 1.5 or above 2147483647, two types in one record, and an unknown type. The last
    // entry needs its length of 11 because it starts with a zero byte.
    const std::vector<std::string> contents = {
        "",
        "{not json",
        "{\"version\":1,\"values\":{\"a\":{\"int\":1}",  // cut short
        "[]",
        "{\"version\":2,\"values\":{}}",
        "{\"version\":1}",
        "{\"version\":1,\"values\":{\"a\":5}}",
        "{\"version\":1,\"values\":{\"a\":{\"int\":1.5}}}",
        "{\"version\":1,\"values\":{\"a\":{\"int\":3000000000}}}",
        "{\"version\":1,\"values\":{\"a\":{\"int\":1,\"text\":\"x\"}}}",
        "{\"version\":1,\"values\":{\"a\":{\"float\":\"big\"}}}",
        "{\"version\":1,\"values\":{\"a\":{\"bool\":true}}}",
        std::string("\x00\xff\xfe garbage", 11),
    };
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(i);
        // A name for each case keeps the search for set-aside files apart: "case1.json.corrupt-"
        // does not match those of case10.json.
        const fs::path caseFile = folder / ("case" + std::to_string(i) + ".json");
        WriteAll(caseFile, contents[i]);
        const uint64_t since = Log::NextIndex();
        Preferences store(caseFile);
        EXPECT_TRUE(store.values().empty());
        EXPECT_FALSE(fs::exists(caseFile));
        const auto aside = FilesStartingWith(folder, caseFile.filename().string() + ".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        // The bytes set aside must be the original ones, so that whatever they hold can still be
        // recovered by hand.
        EXPECT_EQ(ReadAll(aside[0]), contents[i]);
        EXPECT_TRUE(Logged(since, LogLevel::Error, {caseFile.string(), aside[0].string()}));
        // The next save writes a fresh file and leaves the kept copy alone.
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Preferences(caseFile).GetInt("b"), 2);
        EXPECT_EQ(ReadAll(aside[0]), contents[i]);
    }
}

TEST_F(PreferencesFile, SecondUnreadableFileInTheSameSecondGetsItsOwnName) {
    // Loading alone moves the bad file aside; the store is dropped at once without saving. The
    // second bad file must not replace the copy of the first.
    WriteAll(file, "first bad");
    { Preferences store(file); }
    WriteAll(file, "second bad");
    { Preferences store(file); }
    const auto aside = FilesStartingWith(folder, "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept = {ReadAll(aside[0]), ReadAll(aside[1])};
    // The directory may list the two in either order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first bad", "second bad"}));
}

TEST_F(PreferencesFile, UnreadableFileIsRestoredFromTheBackup) {
    {
        Preferences store(file);
        store.SetString("USER_DATA", "{\"gems\":10}");
        ASSERT_TRUE(store.Save());
        store.SetString("USER_DATA", "{\"gems\":20}");
        ASSERT_TRUE(store.Save());
    }
    // Cuts the file off in the middle of a key. The backup is one save behind, so 10 gems come
    // back and the change to 20 is lost.
    WriteAll(file, "{\"version\":1,\"val");
    Preferences store(file);
    EXPECT_EQ(store.GetString("USER_DATA"), "{\"gems\":10}");
    EXPECT_TRUE(Logged(logStart, LogLevel::Error, {file.string(), "kept as"}));
    EXPECT_EQ(FilesStartingWith(folder, "prefs.json.corrupt-").size(), 1u);
    // The restored values are on disk again, not only in the backup.
    EXPECT_EQ(Preferences(file).GetString("USER_DATA"), "{\"gems\":10}");
}

TEST_F(PreferencesFile, MissingFileIsRestoredFromTheBackupWhichLaterSavesKeep) {
    {
        Preferences store(file);
        store.SetInt("gems", 10);
        ASSERT_TRUE(store.Save());
        store.SetInt("gems", 20);
        ASSERT_TRUE(store.Save());
    }
    // With the main file gone but a backup present, this is not a first start: the loss is logged
    // as an error and the restoration as a warning.
    fs::remove(file);
    {
        Preferences store(file);
        EXPECT_EQ(store.GetInt("gems"), 10);
        EXPECT_TRUE(Logged(logStart, LogLevel::Error, {file.string(), "is missing"}));
        EXPECT_TRUE(Logged(logStart, LogLevel::Warning, {"restored 1 values from", file.string() + ".bak"}));
        store.SetInt("keys", 1);
        ASSERT_TRUE(store.Save());
        // Two saves, because each one moves the file before it into the backup. After the second,
        // the backup is a file written since the restoration, and it must still hold the 10 gems.
        store.SetInt("keys", 2);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(Preferences(file).GetInt("gems"), 10);
    EXPECT_EQ(Preferences(fs::path(file.string() + ".bak")).GetInt("gems"), 10);
}

TEST_F(PreferencesFile, AnythingButARegularFileIsSetAsideWithoutBlocking) {
    enum class Kind { Fifo, Folder };
    for (const bool withBackup : {false, true}) {
        for (const Kind kind : {Kind::Fifo, Kind::Folder}) {
            SCOPED_TRACE(std::string(kind == Kind::Fifo ? "FIFO" : "folder") + (withBackup ? " with a backup" : ""));
            // Each of the four combinations starts from an empty folder, so exactly one set-aside
            // entry may be found later.
            fs::remove_all(folder);
            fs::create_directories(folder);
            if (withBackup) {
                // A store opened on the backup's own path is the simplest way to write a valid
                // backup without a main file.
                Preferences previous(fs::path(file.string() + ".bak"));
                previous.SetInt("gems", 7);
                ASSERT_TRUE(previous.Save());
            }
            if (kind == Kind::Fifo) ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
            else fs::create_directory(file);
            const uint64_t since = Log::NextIndex();
            // Loading runs on a second thread, because a read from a FIFO without a writer would
            // otherwise hang the whole test run.
            auto loading = std::async(std::launch::async, [this] { return std::make_unique<Preferences>(file); });
            if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                ADD_FAILURE() << "loading the store blocked";
                // Lets the stuck read end, so that the get below returns and the run goes on with
                // a failure reported instead of hanging.
                ReleaseReader(file);
            }
            std::unique_ptr<Preferences> store = loading.get();
            // The default of -1 tells a store that started empty from one that was restored with
            // 7.
            EXPECT_EQ(store->GetInt("gems", -1), withBackup ? 7 : -1);
            EXPECT_TRUE(Logged(since, LogLevel::Error, {file.string(), "not a regular file", "kept as"}));
            ASSERT_EQ(FilesStartingWith(folder, "prefs.json.corrupt-").size(), 1u);
            store->SetInt("keys", 1);
            ASSERT_TRUE(store->Save());
            EXPECT_EQ(Preferences(file).GetInt("keys"), 1);
        }
    }
}

TEST_F(PreferencesFile, FailedSaveIsReportedAndKeepsTheChangesForTheNextSave) {
    const fs::path blocker = folder / "data";
    // A plain file where the parent folder should be makes every attempt to create the path fail,
    // even for root, which removing write permission would not.
    WriteAll(blocker, "a file where the folder should be");
    const fs::path nested = blocker / "prefs.json";
    Preferences store(nested);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Logged(logStart, LogLevel::Error, {"Preferences: cannot save", nested.string()}));
    fs::remove(blocker);
    // Nothing was set since the failure, so this save writes only if the failed one left the store
    // marked as changed. It must also create the folder, now that the name is free.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Preferences(nested).GetInt("a"), 1);
}

TEST(Preferences, FileThatCannotBeMovedAsideIsNeverOverwritten) {
    // /proc files are readable, are not a store, and cannot be renamed.
    const fs::path file = "/proc/self/status";
    // Numbers further down in this file can change from one read to the next, so only its
    // beginning is compared.
    const std::string before = ReadAll(file).substr(0, 20);
    const uint64_t since = Log::NextIndex();
    Preferences store(file);
    EXPECT_TRUE(Logged(since, LogLevel::Error, {file.string(), "cannot be moved aside"}));
    store.SetInt("a", 1);
    // A file that could be neither read nor moved aside may hold data, so the store refuses to
    // save over it and says so in the log.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Logged(since, LogLevel::Error, {"not saved", file.string()}));
    EXPECT_EQ(ReadAll(file).substr(0, 20), before);
}

TEST(Preferences, InstalledStoreIsTheProcessStore) {
    auto store = std::make_unique<Preferences>();
    // Ownership moves to Install, so the address is kept to recognise the store again.
    Preferences* raw = store.get();
    Preferences::Install(std::move(store));
    EXPECT_EQ(&Preferences::Instance(), raw);
    Preferences::Instance().SetInt("k", 3);
    // Replaces the installed store, so the key set above must be gone and does not reach later
    // tests.
    Preferences::Install(nullptr);
    EXPECT_FALSE(Preferences::Instance().HasKey("k"));
}

// A child process saves generation after generation and is killed at random moments. Every time, the
// file must load and hold one whole generation, never a mixture, never nothing, never older than before.
namespace {

constexpr int kKeys = 6;

// Every value depends on the generation number, so values from two saves cannot pass for one.
// Generation 27 has the text "bbb…27". The 20000 letters also make the file longer to write, which
// gives a kill more chance to land inside a write.
void WriteGeneration(Preferences& store, int generation) {
    store.SetInt("generation", generation);
    for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), generation);
    store.SetFloat("half", static_cast<float>(generation) + 0.5f);
    store.SetString("text", std::string(20000, static_cast<char>('a' + generation % 26)) + std::to_string(generation));
}

// The generation the file holds, or -1 (with a failure reported) when it is not one whole generation.
int CheckGeneration(const fs::path& file) {
    // Asked before the store is opened: loading would restore a missing file from the backup and
    // write it back, which would hide the loss.
    if (!fs::exists(file)) {
        ADD_FAILURE() << "no preferences file after the kill";
        return -1;
    }
    Preferences store(file);
    const int generation = store.GetInt("generation", -1);
    // The expected state is built in memory by the same function that the child uses, and the
    // whole maps are compared. A store that came up empty gives generation -1 and fails here as
    // well.
    Preferences expected;
    WriteGeneration(expected, generation);
    EXPECT_EQ(store.values(), expected.values()) << "generation " << generation;
    return store.values() == expected.values() ? generation : -1;
}

// Tells `ready` once loaded, then saves until killed.
[[noreturn]] void SaveForever(const fs::path& file, bool sync, int ready) {
    // Runs in the forked child. It leaves only by the kill or by _exit, which skips the exit
    // handlers and buffered output copied from the parent. An exit code instead of a signal tells
    // the parent that something went wrong.
    Preferences::SetSyncEnabled(sync);
    Preferences store(file);
    const char started = 1;
    // The byte goes out after loading, so the parent's delay is measured from the point where
    // saving begins.
    if (write(ready, &started, 1) != 1) _exit(4);
    // Carries on from the generation on disk, so the numbers rise across rounds and a step back
    // can be noticed.
    for (int generation = store.GetInt("generation") + 1;; ++generation) {
        WriteGeneration(store, generation);
        if (!store.Save()) _exit(3);
    }
}

}  // namespace

TEST_F(PreferencesFile, KilledWhileSavingLeavesTheOldOrTheNewGeneration) {
    // Kill delays span a few saves of this build (without waiting for the disk, whose time varies a
    // lot), so they land in every step of a save.
    std::chrono::microseconds saveTime{0};
    {
        Preferences::SetSyncEnabled(false);
        Preferences store(file);
        // Counts down so that the file ends at generation 0, the value that previous starts from.
        // The longest of the four saves is taken as the measure.
        for (int generation = 3; generation >= 0; --generation) {
            WriteGeneration(store, generation);
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(store.Save());
            saveTime = std::max(saveTime, std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - start));
        }
        Preferences::SetSyncEnabled(true);
    }
    std::mt19937 rng(12345);
    // The upper limit is four saves plus 500 microseconds: if a save takes 300, the delays run
    // from 0 to 1700. The generator has a fixed seed, but the range follows the speed of the
    // machine.
    std::uniform_int_distribution<int64_t> delayMicros(0, 4 * saveTime.count() + 500);
    int previous = 0;
    int roundsThatSaved = 0;
    // A loaded machine (a sanitizer build on two cores) saves less per round: then more rounds run.
    constexpr int kRounds = 200, kMaxRounds = 1000, kSavedRounds = 20;
    // Runs 200 rounds in any case. It continues only while fewer than 20 rounds have brought a
    // newer generation, and stops at 1000.
    for (int round = 0; round < kRounds || (roundsThatSaved < kSavedRounds && round < kMaxRounds); ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Even rounds save with syncing and odd rounds without, so kills land in both ways of
            // saving.
            SaveForever(file, round % 2 == 0, ready[1]);
        }
        // The parent must give up its writing end before it reads. Otherwise a child that died
        // early would leave the pipe open, and the read below would wait forever.
        close(ready[1]);
        char started = 0;
        const bool childStarted = read(ready[0], &started, 1) == 1;
        close(ready[0]);
        if (childStarted) usleep(static_cast<useconds_t>(delayMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes to the file while it is checked,
        // and no zombie is left behind.
        waitpid(child, &status, 0);
        // A child that ended by _exit was not signalled, so this catches a failed save or pipe
        // write in the child.
        ASSERT_TRUE(childStarted && WIFSIGNALED(status)) << "the saving child stopped by itself in round " << round;
        const int generation = CheckGeneration(file);
        // The same generation is allowed, since the kill may come before the first save is
        // complete. A lower one, or the -1 of a failed check, is not.
        ASSERT_GE(generation, previous) << "round " << round;
        if (generation > previous) ++roundsThatSaved;
        previous = generation;
    }
    // Most rounds are killed after some saves; a few are enough to show the kills hit saves under way.
    EXPECT_GE(roundsThatSaved, kSavedRounds) << "the children saved too little for the kills to mean anything";
    // Loading sets unreadable files aside, so an empty list means that no kill left a broken main
    // file behind.
    EXPECT_TRUE(FilesStartingWith(folder, "prefs.json.corrupt-").empty());
}

TEST_F(PreferencesFile, ARestoredStoreIsWrittenBackToItsOwnFile) {
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "the file is damaged" : "the file is missing");
        // The prefix also covers the backup and any set-aside copy, so the second pass inherits
        // nothing from the first.
        for (const auto& entry : FilesStartingWith(folder, "prefs.json")) fs::remove(entry);
        {
            Preferences store(file);
            store.SetInt("gems", 10);
            ASSERT_TRUE(store.Save());
            store.SetInt("gems", 20);
            ASSERT_TRUE(store.Save());
        }
        if (damaged) WriteAll(file, "{\"version\":1,\"val");
        else fs::remove(file);
        { Preferences restored(file); }
        // Read without the backup: the file itself holds the restored values.
        fs::remove(file.string() + ".bak");
        // With the backup gone, the 10 can only come from the main file, which the store above
        // must have rewritten while loading, without a call to Save.
        EXPECT_EQ(Preferences(file).GetInt("gems"), 10);
    }
}

TEST_F(PreferencesFile, DocumentsThatParseButAreNotSaneAreSetAsideAndRestoredFromTheBackup) {
    // Well-formed JSON with every bracket closed, so only a limit on depth can refuse it.
    const std::string deep = "{\"version\":1,\"values\":{\"x\":" + std::string(5000, '[') + std::string(5000, ']') + "}}";
    const struct {
        const char* name;
        std::string document;
        const char* reason;
    } cases[] = {
        {"a key twice, the last a fresh record",
         R"({"version":1,"values":{"gems":{"int":20},"gems":{"int":0}}})", "appears twice"},
        {"nested past any real record", deep, "nested deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : FilesStartingWith(folder, "prefs.json")) fs::remove(entry);
        {
            Preferences store(file);
            store.SetInt("gems", 20);
            ASSERT_TRUE(store.Save());
            store.SetInt("keys", 1);
            // The second save is what creates the backup: it holds the 20 gems but not yet the key
            // set just before.
            ASSERT_TRUE(store.Save());
        }
        WriteAll(file, c.document);
        const uint64_t since = Log::NextIndex();
        Preferences store(file);
        EXPECT_EQ(store.GetInt("gems"), 20);
        EXPECT_TRUE(Logged(since, LogLevel::Error, {file.string(), c.reason}));
        const auto aside = FilesStartingWith(folder, "prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), c.document);
    }
}

// Each process writes through a temporary name of its own; whatever stands at that name and is not a
// leftover file of a save (a folder) is left alone, and the save goes on.
TEST_F(PreferencesFile, SavesUseATemporaryNameOfTheirProcessAndGetPastAFolderStandingThere) {
    const fs::path ownTemporary = file.string() + ".tmp-" + std::to_string(getpid());
    // The inner folder keeps the name from being cleared by a plain remove, so the save has to
    // find another way.
    fs::create_directories(ownTemporary / "inside");
    Preferences store(file);
    store.SetInt("gems", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(file).GetInt("gems"), 5);
    EXPECT_TRUE(fs::is_directory(ownTemporary / "inside"));
    fs::remove_all(ownTemporary);
    // With the test's own folder gone, anything still found here would be a temporary file that
    // the save left behind.
    EXPECT_EQ(FilesStartingWith(folder, "prefs.json.tmp"), std::vector<fs::path>{});
}

TEST_F(PreferencesFile, LeftoversOfInterruptedSavesOfGoneProcessesAreRemovedAtLoad) {
    // A process that has ended: a child reaped at once.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The name without a process id does not say who wrote it, so it counts as a leftover. The
    // other two carry an id that can be checked against the running processes.
    const fs::path older = file.string() + ".tmp";
    const fs::path ofGone = file.string() + ".tmp-" + std::to_string(gone);
    // The parent of the test process serves as an id that is still running and is not this
    // process.
    const fs::path ofLiving = file.string() + ".tmp-" + std::to_string(getppid());
    for (const fs::path& leftover : {older, ofGone, ofLiving}) WriteAll(leftover, "half a save");
    { Preferences store(file); }
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(ofGone));
    EXPECT_TRUE(fs::exists(ofLiving)) << "a running process may be writing it";
}

TEST_F(PreferencesFile, BatchedSavesOfAFrameAreWrittenOnceAtItsEndAndSyncedWhenAsked) {
    Preferences store(file);
    store.SetBatched(true);
    // The counts cover the whole process and include earlier tests, so only differences from this
    // point mean anything.
    const Preferences::DiskCounts before = Preferences::diskCounts();
    for (int gems = 1; gems <= 15; ++gems) {
        store.SetInt("gems", gems);
        // In batched mode, Save only notes that a write is due and reports success; EndFrame does
        // the writing.
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the frame ends";
    // Fifteen saves become one write with the last value. Passing false leaves the syncing to a
    // later frame.
    ASSERT_TRUE(store.EndFrame(false));
    EXPECT_EQ(Preferences::diskCounts().writes - before.writes, 1u);
    EXPECT_EQ(Preferences(file).GetInt("gems"), 15);

    const uint64_t syncsBefore = Preferences::diskCounts().syncs;
    // No save happened since the last frame, but that write is still unsynced. This call syncs it
    // without writing again, as the unchanged write count below shows.
    ASSERT_TRUE(store.EndFrame(true));
    EXPECT_EQ(Preferences::diskCounts().syncs - syncsBefore, 2u) << "the file and its folder";
    ASSERT_TRUE(store.EndFrame(true));
    EXPECT_EQ(Preferences::diskCounts().syncs - syncsBefore, 2u) << "nothing left to sync";
    EXPECT_EQ(Preferences::diskCounts().writes - before.writes, 1u) << "a frame without saves writes nothing";

    // A save left pending when the store is flushed (a pause, the end of the game) is written and synced.
    store.SetInt("gems", 16);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Preferences(file).GetInt("gems"), 16);
    // Counted from the same start as before: two syncs from the frame above and two from the
    // flush.
    EXPECT_EQ(Preferences::diskCounts().syncs - syncsBefore, 4u);
}

TEST_F(PreferencesFile, TheWriteListenerHearsOfEveryWriteOnlyOnceItIsDone) {
    Preferences store(file);
    store.SetBatched(true);
    int heard = 0;
    store.SetWriteListener([&] {
        ++heard;
        // Opens a second store from inside the callback, so the new file must already be in place
        // under its final name when the listener runs. It finds 3, the last of the three batched
        // values.
        EXPECT_EQ(Preferences(file).GetInt("gems"), 3) << "the file holds what was saved";
    });
    for (int gems = 1; gems <= 3; ++gems) {
        store.SetInt("gems", gems);
        store.Save();
    }
    EXPECT_EQ(heard, 0);
    store.EndFrame(false);
    EXPECT_EQ(heard, 1);
}

TEST_F(PreferencesFile, AKeptCopyOfTheBackupHoldsItByteForByte) {
    Preferences store(file);
    std::string reason;
    // Nothing has been saved yet, so there is no backup to copy. The result is empty and the
    // reason is filled in.
    EXPECT_FALSE(store.KeepBackupCopy("spare", reason));
    EXPECT_FALSE(reason.empty());
    store.SetInt("gems", 1);
    ASSERT_TRUE(store.Save());
    // The first save only creates the file; it takes this second one to produce a backup, which
    // holds 1.
    store.SetInt("gems", 2);
    ASSERT_TRUE(store.Save());
    const auto copy = store.KeepBackupCopy("spare", reason);
    ASSERT_TRUE(copy) << reason;
    EXPECT_EQ(copy->filename().string().rfind("prefs.json.spare-", 0), 0u) << *copy;
    EXPECT_EQ(ReadAll(*copy), ReadAll(file.string() + ".bak"));
    EXPECT_EQ(Preferences(*copy).GetInt("gems"), 1);
}

TEST_F(PreferencesFile, AHeldBackupStaysAsItIsForOneWrite) {
    Preferences store(file);
    // Leaves 20 in the file and 10 in the backup.
    for (int gems : {10, 20}) {
        store.SetInt("gems", gems);
        ASSERT_TRUE(store.Save());
    }
    const fs::path backup = file.string() + ".bak";
    // Holds for the next write only. Saving 30 leaves the backup at 10, and saving 40 then moves
    // 30 into it, so the 20 does not reach the backup at all.
    store.KeepBackupAsItIs();
    store.SetInt("gems", 30);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(backup).GetInt("gems"), 10) << "held";
    store.SetInt("gems", 40);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Preferences(backup).GetInt("gems"), 30) << "the next write keeps the file as it was";
    EXPECT_EQ(FilesStartingWith(folder, "prefs.json.bak.tmp"), std::vector<fs::path>{});
}
