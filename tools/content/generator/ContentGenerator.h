#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nf::content {

// Generates every file the content tools own under a content root, from the content tables in its
// Data folder: the stages of both series, the Game scene, characters, materials, textures, UI sprites,
// sounds and prefabs. The same tables always give the same bytes.
class ContentGenerator {
public:
    struct Result {
        std::optional<std::string> error;  // what failed, naming the file or the part
        std::vector<std::string> written;  // resource paths
        int stages = 0;
    };
    // Reads the tables from `dataRoot`/Data and writes under `outputRoot` (usually the same folder).
    static Result Run(const std::filesystem::path& dataRoot, const std::filesystem::path& outputRoot);

    // The folders that hold nothing but generated files; they are emptied before each run.
    static const std::vector<std::string>& GeneratedFolders();
};

}  // namespace nf::content
