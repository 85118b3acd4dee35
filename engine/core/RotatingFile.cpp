/*
 * Appends records to a size-bounded file and shifts full files through numbered names. Open must
 * succeed before Append, which checks the running size and may go through Rotate, which closes,
 * renames and opens again. The descriptor doubles as the state: negative means closed, and a
 * failed rotation or write leaves it so until Open is called again.
 */
#include "engine/core/RotatingFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/GuardedFile.h"

namespace nf {

namespace fs = std::filesystem;

namespace {

// Moves `from` to `to`, replacing what is there.
bool MoveOver(const fs::path& from, const fs::path& to, std::string& problem) {
    std::error_code ec;
    fs::remove(to, ec);
    // Overwrites the error from the removal, so only a failed rename is reported.
    fs::rename(from, to, ec);
    if (ec) problem = from.string() + " cannot be renamed to " + to.string() + ": " + ec.message();
    return !ec;
}

}  // namespace

RotatingFile::RotatingFile(fs::path file, std::size_t maxBytes, std::size_t keptFiles)
    : m_File(std::move(file)), m_MaxBytes(maxBytes), m_KeptFiles(keptFiles) {}

RotatingFile::~RotatingFile() { Close(); }

void RotatingFile::Close() {
    if (m_Fd >= 0) ::close(m_Fd);
    // Makes a repeated Close harmless, as when the destructor follows a failed Append.
    m_Fd = -1;
}

fs::path RotatingFile::Numbered(const fs::path& file, std::size_t index) {
    fs::path numbered = file.parent_path() / file.stem();
    numbered += "." + std::to_string(index) + file.extension().string();
    return numbered;
}

bool RotatingFile::Open(std::string& problem) {
    Close();
    std::error_code ec;
    if (m_File.has_parent_path()) fs::create_directories(m_File.parent_path(), ec);
    GuardedFile::Result result;
    m_Fd = GuardedFile::OpenForAppend(m_File, m_Size, result);
    if (m_Fd < 0) problem = result.problem;
    return m_Fd >= 0;
}

bool RotatingFile::Rotate(std::string& problem) {
    Close();
    std::error_code ec;
    if (m_KeptFiles == 0) {
        fs::remove(m_File, ec);
    } else {
        fs::remove(Numbered(m_File, m_KeptFiles), ec);
        // Goes from the highest number down so each target name is already free: with 3 kept, 2
        // becomes 3, then 1 becomes 2. Numbers not yet in use are skipped.
        for (std::size_t i = m_KeptFiles; i > 1; --i) {
            const fs::path older = Numbered(m_File, i - 1);
            if (fs::symlink_status(older, ec).type() != fs::file_type::not_found &&
                !MoveOver(older, Numbered(m_File, i), problem))
                return false;
        }
        if (!MoveOver(m_File, Numbered(m_File, 1), problem)) return false;
    }
    return Open(problem);
}

bool RotatingFile::Append(std::string_view record, std::string& problem) {
    if (m_Fd < 0) {
        problem = m_File.string() + " is not open";
        return false;
    }
    // An empty file never rotates, so an oversized record still goes in. With a bound of 100 and
    // 90 written, 10 more bytes fit but 11 rotate.
    if (m_Size > 0 && m_Size + record.size() > m_MaxBytes && !Rotate(problem)) {
        Close();
        return false;
    }
    if (!GuardedFile::WriteAll(m_Fd, record)) {
        // Read errno before Close, which may change it.
        problem = m_File.string() + " cannot be written: " + std::strerror(errno);
        Close();
        return false;
    }
    m_Size += record.size();
    return true;
}

}  // namespace nf
