/*
 * Turns the command line into LaunchOptions and works out the default folders. Parse has Declare
 * bind each option to a local LaunchOptions, lets CommandLine fill it, and hands it out only when
 * the outcome is Run. The folder helpers are separate and take the environment's values and the
 * program's folder as arguments, so they read no environment variables themselves.
 */
#include "engine/host/LaunchOptions.h"

#include <limits>
#include <system_error>

namespace nf {

namespace {

// The game's command line bound to the fields of o.
void Declare(CommandLine& line, LaunchOptions& o) {
    // The callbacks below keep a reference to o, so o must stay alive and in place until
    // line.Parse has returned.
    CLI::App& app = line.app();
    line.AddContentOption(o.contentDir);
    app.add_option_function<std::string>(
           "--data-dir",
           [&o](const std::string& text) {
               // An empty value would still set the optional and so pass for a folder the player
               // chose. Throwing ValidationError is how a CLI11 callback turns a value down.
               if (text.empty()) throw CLI::ValidationError("--data-dir", "needs a folder");
               o.dataDir = text;
           },
           "preferences and log folder (default: $XDG_DATA_HOME/nimbus-fold, else the system's app data folder)")
        ->type_name("DIR");
    // All 64-bit values are allowed, 0 included; only a missing option leaves o.seed empty.
    line.AddNumber<uint64_t>("--seed", o.seed, "seed of the random source", 0, std::numeric_limits<uint64_t>::max());
    app.add_option_function<std::string>(
           "--clock",
           [&o](const std::string& text) {
               // The form is checked first, then the range, since *o.clock may be read only once
               // parsing gave a value. o.clock is already set when the range check throws, but
               // Parse then hands out no options.
               o.clock = ParseIsoLocalTime(text);
               if (!o.clock) throw CLI::ValidationError("--clock", "'" + text + "' is not YYYY-MM-DDTHH:MM:SS");
               if (!IsInLocalTimeRange(*o.clock))
                   throw CLI::ValidationError("--clock", "'" + text + "' is not a time " + LocalTimeRangeText());
           },
           "local clock start (a settable clock)")
        ->type_name("TIME");
    app.add_option_function<std::string>(
           "--scene",
           [&o](const std::string& text) {
               if (text.empty()) throw CLI::ValidationError("--scene", "needs a screen name");
               o.scene = text;
           },
           "start on this screen")
        ->type_name("NAME");
    app.add_option_function<std::string>(
           "--language",
           [&o](const std::string& text) {
               if (text.empty()) throw CLI::ValidationError("--language", "needs a language code");
               o.language = text;
           },
           "show the game in this language (en, de, ru, ...) whatever is stored or the system prefers")
        ->type_name("CODE");
    line.AddSizeOption(o.width, o.height);
    CLI::Option* screenshot = app.add_option_function<std::string>(
                                     "--screenshot",
                                     [&o](const std::string& text) {
                                         if (text.empty()) throw CLI::ValidationError("--screenshot", "needs a file");
                                         o.screenshot = text;
                                     },
                                     "write the picture as PNG after --frames N frames, then exit")
                                  ->type_name("PATH");
    // The minimum of 1 means a set o.frames is never 0, so Parse can take an empty one to mean
    // that the option was not given.
    CLI::Option* frames =
        line.AddNumber<int>("--frames", o.frames, "run N frames, then exit", 1, std::numeric_limits<int>::max());
    CLI::Option* headless = app.add_flag("--headless", o.headless, "no window, no sound device");
    CLI::Option* driver =
        app.add_flag("--driver", o.driver, "automation: JSON requests on standard input, answers on standard output");
    CLI::Option* autoplay =
        app.add_flag("--autoplay", o.autoplay, "the bot plays (in the window a demo; headless with --frames N a soak run)");
    // In CLI11 an exclusion works both ways, whichever option comes first on the line. --headless
    // stays free to go with --driver, --frames or --autoplay.
    screenshot->excludes(headless)->excludes(driver);
    frames->excludes(driver);
    autoplay->excludes(driver);
}

}  // namespace

LaunchOptions::Result LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    CommandLine line("nimbus-fold", "Nimbus Fold: cut wire shapes with a laser, build and paint toys.");
    Declare(line, o);
    CommandLine::Outcome outcome = line.Parse(args);
    // Help, version and errors all leave the options empty, so a caller has to look at the outcome
    // before reading them.
    if (outcome.kind != CommandLine::Outcome::Kind::Run) return Result{std::nullopt, std::move(outcome)};
    // Done after parsing because the options may come in either order: --screenshot a.png alone
    // runs 1 frame, while adding --frames 30 keeps 30.
    if (o.screenshot && !o.frames) o.frames = 1;
    return Result{std::move(o), {}};
}

// Null and empty values both count as not set. With xdgDataHome "data" and home "/home/u" the
// relative path is passed over and the result is /home/u/.local/share/nimbus-fold.
std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "nimbus-fold";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "nimbus-fold";
    return std::nullopt;
}

std::vector<std::filesystem::path> ContentDirCandidates(const std::filesystem::path& executableDir) {
    // Without this, an unknown program folder would give the relative path "content", looked up in
    // whatever the current folder is.
    if (executableDir.empty()) return {};
    // For /opt/nf/bin this gives /opt/nf/bin/content, then /opt/nf/share/nimbus-fold/content. The
    // folder must come without a trailing slash, since parent_path of "/opt/nf/bin/" is only
    // "/opt/nf/bin".
    return {executableDir / "content", executableDir.parent_path() / "share" / "nimbus-fold" / "content"};
}

std::optional<std::filesystem::path> ResolveContentDir(const std::optional<std::filesystem::path>& given,
                                                       const std::filesystem::path& executableDir) {
    // Returned without a check that it exists, so a mistyped folder is not quietly replaced by a
    // default one.
    if (given) return *given;
    for (const std::filesystem::path& candidate : ContentDirCandidates(executableDir)) {
        std::error_code ec;
        // With ec, a candidate that cannot be examined counts as no folder and the next one is
        // tried, instead of an exception ending the search.
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace nf
