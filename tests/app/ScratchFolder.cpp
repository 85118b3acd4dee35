/*
 * Names the folder after the process id, clears leftovers from an earlier process with that id,
 * and deletes it on destruction.
 */
#include "ScratchFolder.h"

#include <unistd.h>

namespace nf::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& name)
    : m_Path(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(m_Path);
    fs::create_directories(m_Path / "data");
}

ScratchFolder::~ScratchFolder() {
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

}  // namespace nf::test
