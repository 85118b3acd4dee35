#pragma once
#include <filesystem>
#include <string>

namespace nf::test {

// A fresh folder for one test's game, `<temp>/<name>-<pid>` with an empty "data" folder in it; removed
// with everything in it when the test ends. Declare it before the game that uses it, so the game stops first.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace nf::test
