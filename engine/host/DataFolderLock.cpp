/*
 * Lets one process at a time use a data folder, by an exclusive flock on a file inside it. Acquire
 * opens the file, checks it, takes the lock without waiting and then records its process id for
 * the message another copy would show. The lock lasts as long as the descriptor held by the
 * returned object, so a file left behind by an ended process does not block the next start.
 */
#include "engine/host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nf {

namespace {

// Reads errno as it stands, so call it before close or another call can change it.
std::string ErrnoText() { return std::strerror(errno); }

// The process id the current holder wrote into the lock file, as text ("" when it wrote none).
std::string HolderId(int fd) {
    // One byte stays unread, so the text is always terminated. Reading stops at the first
    // non-digit: "1234\n" gives "1234". A failed read returns -1 and gives "".
    char buffer[32] = {};
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string id;
    for (ssize_t i = 0; i < got && buffer[i] >= '0' && buffer[i] <= '9'; ++i) id += buffer[i];
    return id;
}

// Call only with the lock held, or it would erase the holder's id. A failed write is ignored, as
// the id serves only the message.
void WriteHolderId(int fd) {
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, id.data(), id.size(), 0);
}

}  // namespace

DataFolderLock::Attempt DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Attempt attempt;
    std::string& error = attempt.error;
    const std::filesystem::path file = folder / kLockFile;
    // Never follows a link nor blocks on a FIFO standing at the name.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "the data folder's lock file " + file.string() + " cannot be opened: " + ErrnoText();
        return attempt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "the data folder's lock file " + file.string() + " is not a regular file";
        ::close(fd);
        return attempt;
    }
    int locked;
    // A signal can interrupt the call, which is then simply repeated.
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) {
            attempt.heldByAnother = true;
            const std::string holder = HolderId(fd);
            error = "another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                    " is already playing on the data folder " + folder.string() +
                    "; only one copy can use a player's record at a time: close the other copy and start again";
        } else {
            error = "the data folder's lock file " + file.string() + " cannot be locked: " + ErrnoText();
        }
        ::close(fd);
        return attempt;
    }
    WriteHolderId(fd);
    // From here the lock object owns the descriptor; the failure paths above close it themselves.
    attempt.lock.reset(new DataFolderLock(fd));
    return attempt;
}

DataFolderLock::~DataFolderLock() { ::close(m_Fd); }

}  // namespace nf
