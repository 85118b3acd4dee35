/*
 * Checks file reading, appending, replacing and rotation against whatever may stand at a path:
 * nothing, a regular file, a folder or a FIFO. Most tests walk a table of cases, build the entries
 * with Make, run the call and compare the status, the problem text and what is left on disk. Calls
 * that could block on a FIFO run under ReturnsWithoutWaitingOn, so that a wait becomes a failed
 * check and not a hang. The entries live in a folder of the process's own, emptied before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GuardedFile.h"
#include "engine/core/RotatingFile.h"
#include "tests/engine/core/FifoWatchdog.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using Status = GuardedFile::Status;

// Reads in binary mode, so the bytes are compared as they are. A file that cannot be opened gives
// an empty string, just as an empty file does.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class GuardedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::path(testing::TempDir()) / ("nf_guarded_" + std::to_string(getpid()));
        // An earlier run that was killed may have left a folder with the same process id.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    enum class Entry { Missing, Regular, Folder, Fifo };
    // Creates the entry and returns its path; for Missing it only returns the path. The name must
    // be free beforehand, since mkfifo fails on an existing entry.
    fs::path Make(Entry entry, const std::string& name = "file.json") {
        const fs::path path = m_Dir / name;
        switch (entry) {
            case Entry::Missing: break;
            // The temporary stream closes at the end of the statement, so the three bytes are on
            // file before the path is returned.
            case Entry::Regular: std::ofstream(path) << "old"; break;
            // The inner folder keeps this one from being empty, so neither unlink nor rmdir can
            // clear it out of the way.
            case Entry::Folder: fs::create_directories(path / "inside"); break;
            case Entry::Fifo: EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        }
        return path;
    }

    fs::path m_Dir;
};

TEST_F(GuardedFileTest, ReadTakesOnlyARegularFileAndNeverWaits) {
    struct Case {
        const char* name;
        Entry entry;
        Status status;
        const char* problem;
    };
    const Case cases[] = {
        {"regular", Entry::Regular, Status::Ok, ""},
        {"missing", Entry::Missing, Status::Missing, "does not exist"},
        {"folder", Entry::Folder, Status::NotRegular, "is a folder, not a regular file"},
        {"FIFO", Entry::Fifo, Status::NotRegular, "is a FIFO, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Dir / "file.json");
        const fs::path file = Make(c.entry);
        // Starts out filled so that the last check of the loop proves that a failed read empties
        // the string and does not leave old text in it.
        std::string content = "stale";
        GuardedFile::Result result;
        EXPECT_TRUE(test::ReturnsWithoutWaitingOn(file, [&] { result = GuardedFile::Read(file, content); }));
        EXPECT_EQ(result.status, c.status);
        // An empty expected text is found in any string, so the regular case puts no demand on the
        // problem text.
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
        if (c.status != Status::Ok) EXPECT_NE(result.problem.find(file.string()), std::string::npos) << result.problem;
        EXPECT_EQ(content, c.status == Status::Ok ? "old" : "");
    }
}

TEST_F(GuardedFileTest, ReadRefusesAFileLargerThanItsBound) {
    const fs::path file = Make(Entry::Regular);
    std::string content;
    // The file holds the 3 bytes "old", one more than the bound. The read fails as a whole and
    // does not hand back the first 2 bytes.
    const GuardedFile::Result result = GuardedFile::Read(file, content, 2);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_NE(result.problem.find("larger than 2 bytes"), std::string::npos) << result.problem;
    EXPECT_TRUE(content.empty());
}

TEST_F(GuardedFileTest, AppendOpensOnlyARegularFileAndNeverWaits) {
    struct Case {
        const char* name;
        Entry entry;
        Status status;
        std::size_t size;  // of the file when opened
    };
    const Case cases[] = {
        {"regular", Entry::Regular, Status::Ok, 3},
        {"missing: created", Entry::Missing, Status::Ok, 0},
        {"folder", Entry::Folder, Status::NotRegular, 0},
        {"FIFO without a reader", Entry::Fifo, Status::NotRegular, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Dir / "file.json");
        const fs::path file = Make(c.entry);
        GuardedFile::Result result;
        // A value that no case expects, so a successful open has to set the size itself: 3 for
        // "old", 0 for a file it has just created.
        std::size_t size = 99;
        int fd = -1;
        EXPECT_TRUE(test::ReturnsWithoutWaitingOn(file, [&] { fd = GuardedFile::OpenForAppend(file, size, result); }));
        EXPECT_EQ(result.status, c.status) << result.problem;
        EXPECT_EQ(fd >= 0, c.status == Status::Ok);
        // A refused entry gives no descriptor, so there is nothing to write to or close.
        if (fd < 0) continue;
        EXPECT_EQ(size, c.size);
        EXPECT_TRUE(GuardedFile::WriteAll(fd, "+new"));
        ::close(fd);
        EXPECT_EQ(FileText(file), c.entry == Entry::Regular ? "old+new" : "+new");
    }
}

// A FIFO someone reads from opens without waiting; it is still no file to append to.
TEST_F(GuardedFileTest, AppendRefusesAFifoThatHasAReader) {
    const fs::path fifo = Make(Entry::Fifo);
    // A non-blocking open for reading succeeds at once, even without a writer. While this reader
    // is open, a non-blocking open for writing succeeds too and no longer fails with ENXIO, so the
    // refusal has to come from checking the kind of entry.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    GuardedFile::Result result;
    std::size_t size = 0;
    EXPECT_EQ(GuardedFile::OpenForAppend(fifo, size, result), -1);
    EXPECT_EQ(result.status, Status::NotRegular);
    ::close(reader);
}

TEST_F(GuardedFileTest, ReplaceWritesThroughAFreshTemporaryFileAndLeavesOtherEntriesAlone) {
    struct Case {
        const char* name;
        Entry atFile;
        Entry atTemporary;
        Status status;
    };
    const Case cases[] = {
        {"over a regular file", Entry::Regular, Entry::Missing, Status::Ok},
        {"a new file", Entry::Missing, Entry::Missing, Status::Ok},
        {"a leftover temporary file", Entry::Regular, Entry::Regular, Status::Ok},
        {"a FIFO at the temporary name", Entry::Regular, Entry::Fifo, Status::Ok},
        {"a folder at the temporary name", Entry::Regular, Entry::Folder, Status::Failed},
        {"a folder at the name", Entry::Folder, Entry::Missing, Status::NotRegular},
        {"a FIFO at the name", Entry::Fifo, Entry::Missing, Status::NotRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the whole folder, not just one name, because a case can leave entries at both the
        // file and its temporary name.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const fs::path file = Make(c.atFile);
        // Placed at the very name Replace will use, so the case really stands in its way. A
        // regular file or FIFO there is replaced, while the folder with content makes the call
        // fail.
        const fs::path temporary = Make(c.atTemporary, GuardedFile::TemporaryName("file.json").string());
        GuardedFile::Result result;
        EXPECT_TRUE(test::ReturnsWithoutWaitingOn(temporary, [&] { result = GuardedFile::Replace(file, "new"); }));
        EXPECT_EQ(result.status, c.status) << result.problem;
        if (c.status == Status::Ok) {
            EXPECT_EQ(FileText(file), "new");
            // symlink_status looks at the entry itself, so even a dangling link left at the
            // temporary name would be noticed.
            EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        } else {
            // The problem must name the entry that stood in the way: the file itself for
            // NotRegular, the temporary name for Failed.
            EXPECT_NE(result.problem.find(c.status == Status::NotRegular ? file.string() : temporary.string()),
                      std::string::npos)
                << result.problem;
            EXPECT_EQ(fs::is_regular_file(file), c.atFile == Entry::Regular) << "what stood at the name is kept";
        }
    }
}

TEST_F(GuardedFileTest, RotatingFileKeepsItsBoundAndRefusesAFifo) {
    const fs::path file = m_Dir / "events.jsonl";
    {
        // The inner scope destroys the writer before the files are examined.
        RotatingFile rotating(file, 100, 2);
        std::string problem;
        ASSERT_TRUE(rotating.Open(problem)) << problem;
        // Ten records of 9 bytes and thirty of 10 make 390 bytes. Three files of at most 100 bytes
        // cannot hold that, so the oldest records must be dropped, and no fourth file may appear.
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(rotating.Append("record " + std::to_string(i) + "\n", problem)) << problem;
    }
    for (const fs::path& name : {file, RotatingFile::Numbered(file, 1), RotatingFile::Numbered(file, 2)}) {
        ASSERT_TRUE(fs::is_regular_file(name)) << name;
        EXPECT_LE(fs::file_size(name), 100u) << name;
    }
    EXPECT_FALSE(fs::exists(RotatingFile::Numbered(file, 3)));
    EXPECT_EQ(RotatingFile::Numbered(file, 2).filename(), "events.2.jsonl");
    EXPECT_NE(FileText(file).find("record 39\n"), std::string::npos);

    const fs::path fifo = Make(Entry::Fifo, "fifo.log");
    RotatingFile refused(fifo, 100, 2);
    std::string problem;
    // Starts as true so that the false checked below can only come from Open.
    bool opened = true;
    EXPECT_TRUE(test::ReturnsWithoutWaitingOn(fifo, [&] { opened = refused.Open(problem); }));
    EXPECT_FALSE(opened);
    EXPECT_NE(problem.find("is a FIFO"), std::string::npos) << problem;
    // After a refused Open, Append fails as well.
    EXPECT_FALSE(refused.Append("x\n", problem));
}

}  // namespace
}  // namespace nf
