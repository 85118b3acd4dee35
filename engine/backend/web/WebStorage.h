#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace nf {

// The data folder kept in the browser's IndexedDB (Emscripten's IDBFS): the files are read into the
// in-memory file system once at start, and written back by Flush. Storage the browser refuses (private
// browsing) or that is full is reported once and the game goes on in memory; after a failed read nothing
// is ever written back, so what was stored before is never replaced by an empty folder.
class WebStorage {
public:
    // Mounts `folder` on IndexedDB and starts reading what is stored there.
    static void Mount(const std::filesystem::path& folder);
    // True once the stored files are in place, or reading them failed.
    static bool Ready();
    // Starts writing the folder back to IndexedDB. A write asked for while one is under way runs after it.
    static void Flush();
    // A failure not yet reported (at most one for reading and one for writing), or nullopt.
    static std::optional<std::string> TakeFailure();
};

}  // namespace nf
