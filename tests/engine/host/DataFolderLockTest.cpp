/*
 * Exercises the lock that keeps a data folder to one holder, taking it several times within one
 * process on a fresh temporary folder. It separates a refusal because someone holds the folder
 * from a refusal because the lock file itself is unusable.
 */
#include "engine/host/DataFolderLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace nf {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        folder = fs::temp_directory_path() / ("nf-lock-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// flock belongs to the open file, so a second taker in this process meets the lock as another process would.
TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    DataFolderLock::Attempt first = DataFolderLock::Acquire(folder);
    ASSERT_TRUE(first.lock) << first.error;
    const DataFolderLock::Attempt second = DataFolderLock::Acquire(folder);
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.heldByAnother);
    // The process named as the holder is this one, since the first taker lives here too.
    EXPECT_NE(second.error.find("another copy of the game (process " + std::to_string(::getpid()) +
                                ") is already playing on the data folder " + folder.string()),
              std::string::npos)
        << second.error;
    // Only the lock member is reset while the attempt stays in scope, so the release follows the
    // lock object.
    first.lock.reset();
    const DataFolderLock::Attempt third = DataFolderLock::Acquire(folder);
    EXPECT_TRUE(third.lock) << third.error;
}

TEST_F(DataFolderLockTest, ALockFileThatCannotBeUsedIsNoOtherCopy) {
    // A FIFO under the lock file's name makes the path exist without being a regular file.
    ASSERT_EQ(::mkfifo((folder / DataFolderLock::kLockFile).c_str(), 0644), 0);
    const DataFolderLock::Attempt attempt = DataFolderLock::Acquire(folder);
    EXPECT_FALSE(attempt.lock);
    EXPECT_FALSE(attempt.heldByAnother);
    EXPECT_NE(attempt.error.find((folder / DataFolderLock::kLockFile).string()), std::string::npos) << attempt.error;
}

}  // namespace
}  // namespace nf
