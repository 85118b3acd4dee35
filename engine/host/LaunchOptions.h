#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/LocalClock.h"

namespace nf {

// The command line of the game's front ends, parsed and checked. Defaults that depend on the
// environment (data folder, content folder) are resolved by the helpers below, not by Parse.
struct LaunchOptions {
    std::optional<std::filesystem::path> contentDir;  // --content DIR
    std::optional<std::filesystem::path> dataDir;     // --data-dir DIR
    std::optional<uint64_t> seed;                     // --seed N
    std::optional<LocalTime> clock;                   // --clock YYYY-MM-DDTHH:MM:SS
    std::optional<std::string> scene;                 // --scene NAME
    std::optional<std::string> language;              // --language CODE
    std::optional<int> width, height;                 // --size WxH
    std::optional<std::filesystem::path> screenshot;  // --screenshot PATH
    std::optional<int> frames;                        // --frames N
    bool headless = false;
    bool driver = false;
    bool autoplay = false;  // the bot plays; not with --driver

    struct Result;
    // Parses the arguments after the program name. Unknown options, missing or malformed values and
    // contradictory combinations give an error naming the option; -h/--help and --version give their text.
    static Result Parse(const std::vector<std::string>& args);
};

struct LaunchOptions::Result {
    std::optional<LaunchOptions> options;  // empty when the outcome is help, version or an error
    CommandLine::Outcome outcome;
};

// $XDG_DATA_HOME/nimbus-fold (when absolute), else $HOME/.local/share/nimbus-fold; nullopt when neither is set.
std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome, const char* home);

// Where the game's content lies, relative to the program, in the order tried: "content" beside it (a
// portable folder), then the installed layout (bin/ beside share/nimbus-fold/content, which the build
// tree mirrors).
std::vector<std::filesystem::path> ContentDirCandidates(const std::filesystem::path& executableDir);

// The content folder: the one given, else the first candidate that exists; nullopt when none does.
std::optional<std::filesystem::path> ResolveContentDir(const std::optional<std::filesystem::path>& given,
                                                       const std::filesystem::path& executableDir);

}  // namespace nf
