/*
 * Checks the two places a ServiceEventLog record goes: a file with one JSON object per line, and a
 * list in memory that TakePending hands over and empties. A log built without a path is tested
 * through memory alone. The tests with a blocked path show that the memory side keeps working when
 * the file cannot be opened. The rest cover the limits of both sides, invalid text and appends
 * from several threads.
 */
#include "platform/ServiceEventLog.h"

#include <sys/stat.h>

#include <optional>
#include <thread>

#include "PlatformTestSupport.h"
#include "tests/engine/core/FifoWatchdog.h"

namespace nf::test {
namespace {

using ServiceEventLogTest = PlatformTest;

TEST_F(ServiceEventLogTest, AppendsOneJsonLinePerRecordAndKeepsEarlierRuns) {
    const auto file = folder / "data" / "analytics.jsonl";
    {
        // The inner scope ends the first log before the second opens the same path, standing in
        // for two runs. A log that truncated on opening would leave one record instead of two.
        ServiceEventLog log(file);
        log.Append({{"channel", "analytics"}, {"type", "event"}, {"name", "first"}});
    }
    ServiceEventLog reopened(file);
    reopened.Append({{"channel", "social"}, {"type", "activate_app"}});

    const auto records = ReadJsonLines(file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["name"], "first");
    EXPECT_EQ(records[1]["type"], "activate_app");
}

TEST_F(ServiceEventLogTest, TakePendingDrainsWhatWasAppendedSinceTheLastTake) {
    ServiceEventLog log;
    log.Append({{"n", 1}});
    log.Append({{"n", 2}});
    const auto first = log.TakePending();
    log.Append({{"n", 3}});
    const auto second = log.TakePending();

    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["n"], 1);
    EXPECT_EQ(first[1]["n"], 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["n"], 3);
    // A take with nothing new gives an empty list, not the last batch again.
    EXPECT_TRUE(log.TakePending().empty());
}

TEST_F(ServiceEventLogTest, UntakenRecordsAreCappedDroppingTheOldest) {
    ServiceEventLog log;
    // Values run from 0 to kMaxPending + 4, so the five oldest, 0 to 4, must go and 5 comes first.
    for (std::size_t i = 0; i < ServiceEventLog::kMaxPending + 5; ++i) log.Append({{"n", i}});
    const auto pending = log.TakePending();
    ASSERT_EQ(pending.size(), ServiceEventLog::kMaxPending);
    EXPECT_EQ(pending.front()["n"], 5);
    EXPECT_EQ(pending.back()["n"], ServiceEventLog::kMaxPending + 4);
}

TEST_F(ServiceEventLogTest, AFileThatCannotBeOpenedIsReportedAndRecordsStayInMemory) {
    // A folder where the file should be.
    const auto file = folder / "taken";
    std::filesystem::create_directories(file);
    ServiceEventLog log(file);
    log.Append({{"n", 1}});

    EXPECT_NE(LoggedText().find("Service event file " + file.string() + " cannot be opened"), std::string::npos);
    // The record is appended after the failed opening and must still be there to take.
    EXPECT_EQ(log.TakePending().size(), 1u);
}

TEST_F(ServiceEventLogTest, AFifoAtTheFilesNameIsNeverWaitedOnAndRecordsStayInMemory) {
    const auto file = folder / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    std::optional<ServiceEventLog> log;
    // The optional lets the constructor run under the watchdog, since opening the FIFO could block
    // there, while the log outlives the lambda for the checks below.
    EXPECT_TRUE(ReturnsWithoutWaitingOn(file, [&] { log.emplace(file); }));
    log->Append({{"n", 1}});
    EXPECT_NE(LoggedText().find("Service event file " + file.string() + " cannot be opened (" + file.string() +
                                " is a FIFO, not a regular file)"),
              std::string::npos)
        << LoggedText();
    EXPECT_EQ(log->TakePending().size(), 1u);
}

// The file is bounded as the log is: it rotates into numbered files, the oldest beyond the kept number
// deleted, across runs too, and no record is split or lost from the files kept.
TEST_F(ServiceEventLogTest, TheFileRotatesAtItsBoundKeepingTheNewestRecords) {
    const auto file = folder / "analytics.jsonl";
    // A compact record takes about 31 bytes with its newline, so 130 of them need about 4,000. The
    // current file and two kept ones hold at most 3 × 1024 = 3072, so the oldest records have to
    // be deleted.
    constexpr std::size_t kMaxBytes = 1024, kKept = 2;
    {
        ServiceEventLog log(file, kMaxBytes, kKept);
        for (int i = 0; i < 100; ++i) log.Append({{"channel", "analytics"}, {"n", i}});
    }
    // The second log starts on a file that already has content. Those bytes must count towards the
    // bound, or the file could outgrow it.
    ServiceEventLog reopened(file, kMaxBytes, kKept);
    for (int i = 100; i < 130; ++i) reopened.Append({{"channel", "analytics"}, {"n", i}});

    std::vector<nlohmann::json> records;
    // The highest number is the oldest file, so this order reads the records as they were
    // appended.
    for (const char* name : {"analytics.2.jsonl", "analytics.1.jsonl", "analytics.jsonl"}) {
        ASSERT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
        EXPECT_LE(std::filesystem::file_size(folder / name), kMaxBytes) << name;
        for (nlohmann::json& record : ReadJsonLines(folder / name)) records.push_back(std::move(record));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.3.jsonl"));
    ASSERT_FALSE(records.empty());
    const int first = records.front()["n"];
    // The first surviving number depends on where the rotations fell, so only an unbroken run from
    // it to 129 is required. A lost or repeated record would break the run.
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]["n"], first + static_cast<int>(i));
    EXPECT_EQ(records.back()["n"], 129);
    EXPECT_EQ(ServiceEventLog::kFileMaxBytes, Log::kFileMaxBytes);
    EXPECT_EQ(ServiceEventLog::kFileKeptFiles, Log::kFileKeptFiles);
}

TEST_F(ServiceEventLogTest, TextThatIsNotUtf8IsKeptWithReplacementCharactersInsteadOfThrowing) {
    const auto file = folder / "analytics.jsonl";
    ServiceEventLog log(file);
    // The bytes FF and FE never occur in UTF-8, and the JSON library's default dump throws on
    // them.
    ASSERT_NO_THROW(log.Append({{"channel", "social"}, {"type", "app_event"}, {"name", "win_\xff\xfeMAIN"}}));

    const std::string expected = "win_\xEF\xBF\xBD\xEF\xBF\xBDMAIN";  // two U+FFFD
    const auto written = ReadJsonLines(file);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]["name"], expected);
    const auto pending = log.TakePending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["name"], expected);
    // The copy in memory needs the replacement as well, because whoever takes it may dump it with
    // the default strict handling.
    EXPECT_NO_THROW(nlohmann::json(pending).dump());
}

TEST_F(ServiceEventLogTest, RecordsFromSeveralThreadsAreAllKeptWhole) {
    const auto file = folder / "analytics.jsonl";
    ServiceEventLog log(file);
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop changes it while earlier threads
    // run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&log, t] {
            // The padding brings a line to nearly 100 bytes, giving unsynchronised writes more
            // chance to mix.
            for (int i = 0; i < kEach; ++i) log.Append({{"thread", t}, {"i", i}, {"padding", std::string(64, 'x')}});
        });
    // Both counts need the threads finished: 4 × 200 = 800 records. They also rely on kMaxPending
    // being at least 800 and on the file's bound holding about 80,000 bytes without rotating.
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(ReadJsonLines(file).size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(log.TakePending().size(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
}  // namespace nf::test
