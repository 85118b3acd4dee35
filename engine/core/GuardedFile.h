#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace nf {

// Reads and writes files of the data folder, where anything may stand at a file's name: a folder, a
// FIFO, a device, a socket. Only a regular file is ever read or written, and no open waits: a FIFO is
// opened without blocking and refused once it is seen for what it is. Problems name the file.
class GuardedFile {
public:
    enum class Status {
        Ok,
        Missing,     // nothing at the name
        NotRegular,  // something other than a regular file stands at the name
        Failed,      // a regular file (or no file) that could not be opened, read or written
    };
    struct Result {
        Status status = Status::Ok;
        std::string problem;  // for every status but Ok: "data/offline-ads.json is a folder, not a regular file"

        bool ok() const { return status == Status::Ok; }
    };

    // The whole content of a regular file of at most `maxBytes`.
    static Result Read(const std::filesystem::path& file, std::string& content,
                       std::size_t maxBytes = kDefaultMaxReadBytes);

    // An open descriptor (close it with ::close) for appending to `file`, created when missing, and
    // the size the file has now. -1 with the status set when it cannot be had.
    static int OpenForAppend(const std::filesystem::path& file, std::size_t& size, Result& result);

    // Writes all of `text` to `fd`, going on after short and interrupted writes; false with errno set.
    static bool WriteAll(int fd, std::string_view text);

    // "<file>.tmp-<pid>": the temporary name Replace writes under, one per process, so two processes
    // replacing one file never write into each other's temporary file.
    static std::filesystem::path TemporaryName(const std::filesystem::path& file);

    // Writes `text` as the new content of `file`: into a fresh TemporaryName(file), then renamed over `file`.
    // A non-regular entry at `file` is not replaced (NotRegular); one at the temporary name is removed
    // first when it can be.
    static Result Replace(const std::filesystem::path& file, std::string_view text);

    static constexpr std::size_t kDefaultMaxReadBytes = 16 * 1024 * 1024;
};

}  // namespace nf
