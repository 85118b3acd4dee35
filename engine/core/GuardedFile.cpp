#include "engine/core/GuardedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace nf {

namespace {

namespace fs = std::filesystem;
using Status = GuardedFile::Status;

GuardedFile::Result Problem(Status status, std::string problem) { return {status, std::move(problem)}; }

std::string Errno() { return std::strerror(errno); }

std::string Kind(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

GuardedFile::Result NotRegular(const fs::path& file, mode_t mode) {
    return Problem(Status::NotRegular, file.string() + " is " + Kind(mode) + ", not a regular file");
}

// The status of a failed open of `file`: what stands at the name when it is not a regular file.
GuardedFile::Result OpenFailure(const fs::path& file, const std::string& reason) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return NotRegular(file, info.st_mode);
    return Problem(Status::Failed, file.string() + " cannot be opened: " + reason);
}

// Checks that `fd`, just opened for `file`, is a regular file; closes it otherwise.
bool KeepIfRegular(int fd, const fs::path& file, GuardedFile::Result& result, std::size_t* size = nullptr) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = Problem(Status::Failed, file.string() + " cannot be inspected: " + Errno());
    } else if (!S_ISREG(info.st_mode)) {
        result = NotRegular(file, info.st_mode);
    } else {
        if (size) *size = static_cast<std::size_t>(info.st_size);
        return true;
    }
    ::close(fd);
    return false;
}

}  // namespace

GuardedFile::Result GuardedFile::Read(const fs::path& file, std::string& content, std::size_t maxBytes) {
    content.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Problem(Status::Missing, file.string() + " does not exist");
        return OpenFailure(file, Errno());
    }
    Result result;
    std::size_t size = 0;
    if (!KeepIfRegular(fd, file, result, &size)) return result;
    if (size > maxBytes) {
        ::close(fd);
        return Problem(Status::Failed, file.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) result = Problem(Status::Failed, file.string() + " cannot be read: " + Errno());
        if (got <= 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > maxBytes) {
            result = Problem(Status::Failed, file.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
            break;
        }
    }
    ::close(fd);
    if (!result.ok()) content.clear();
    return result;
}

bool GuardedFile::WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int GuardedFile::OpenForAppend(const fs::path& file, std::size_t& size, Result& result) {
    result = {};
    size = 0;
    // A FIFO without a reader fails here (ENXIO) instead of waiting for one; one with a reader is opened
    // and then refused by its type.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        result = OpenFailure(file, Errno());
        return -1;
    }
    if (!KeepIfRegular(fd, file, result, &size)) return -1;
    ::fcntl(fd, F_SETFL, O_APPEND);  // a regular file: writes may block on the disk as usual
    return fd;
}

fs::path GuardedFile::TemporaryName(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid());
    return temporary;
}

GuardedFile::Result GuardedFile::Replace(const fs::path& file, std::string_view text) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return NotRegular(file, info.st_mode);
    const fs::path temporary = TemporaryName(file);
    std::error_code ec;
    fs::remove(temporary, ec);  // a leftover of an interrupted write, or whatever else took the name
    // O_EXCL: only a file made here and now is written, never what may have taken the name since.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return Problem(Status::Failed, temporary.string() + " cannot be created: " + Errno());
    bool written = WriteAll(fd, text);
    std::string reason = written ? std::string() : Errno();
    if (::close(fd) != 0 && written) {
        written = false;
        reason = Errno();
    }
    if (!written) {
        fs::remove(temporary, ec);
        return Problem(Status::Failed, temporary.string() + " cannot be written: " + reason);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        reason = Errno();
        fs::remove(temporary, ec);
        return Problem(Status::Failed, file.string() + " cannot be replaced: " + reason);
    }
    return {};
}

}  // namespace nf
