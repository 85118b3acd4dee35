#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace nf {

// An append-only file of the data folder bounded on disk: it grows to at most `maxBytes` (a single
// longer record still goes in whole); the next record first moves it to "name.1.ext", the older ones
// one number up, and the oldest beyond `keptFiles` is deleted. So it takes at most
// (keptFiles + 1) × maxBytes. Opened the guarded way (GuardedFile): something other than a regular
// file at the name (a folder, a FIFO) is refused, never waited on. Not synchronised: its owner locks.
class RotatingFile {
public:
    RotatingFile(std::filesystem::path file, std::size_t maxBytes, std::size_t keptFiles);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Opens the file for appending, with its folder. False with `problem` when it cannot be written.
    bool Open(std::string& problem);
    bool isOpen() const { return m_Fd >= 0; }
    // Writes one record whole, rotating first when it would pass the bound. False with `problem` when
    // it could not be written; the file is closed then and later records are refused.
    bool Append(std::string_view record, std::string& problem);
    void Close();

    const std::filesystem::path& path() const { return m_File; }
    // "game.log" numbered 2 is "game.2.log".
    static std::filesystem::path Numbered(const std::filesystem::path& file, std::size_t index);

private:
    bool Rotate(std::string& problem);

    std::filesystem::path m_File;
    std::size_t m_MaxBytes;
    std::size_t m_KeptFiles;
    int m_Fd = -1;
    std::size_t m_Size = 0;
};

}  // namespace nf
