#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace nf {

// One running game per data folder: an exclusive lock (flock) on "<folder>/nimbus-fold.lock", held for
// the life of this object. The kernel drops it when the process ends in any way, so a killed game never
// blocks the next one. The file holds the holder's process id, for the message a second copy gives.
class DataFolderLock {
public:
    static constexpr const char* kLockFile = "nimbus-fold.lock";

    struct Attempt {
        std::unique_ptr<DataFolderLock> lock;  // null when not taken
        bool heldByAnother = false;            // another process plays on the folder
        std::string error;                     // why it was not taken (names that process when it can)
    };
    // Takes the folder's lock without waiting.
    static Attempt Acquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}

    int m_Fd;
};

}  // namespace nf
