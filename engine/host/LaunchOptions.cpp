#include "engine/host/LaunchOptions.h"

#include <charconv>
#include <functional>
#include <map>
#include <system_error>

namespace nf {

namespace {

constexpr int kMaxScreenSide = 16384;

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = ParseNumber<int>(text.substr(0, x));
    auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxScreenSide || *h > kMaxScreenSide) return false;
    width = *w;
    height = *h;
    return true;
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: nimbus-fold [options]\n"
           "  --content DIR        content folder (default: the game's content)\n"
           "  --data-dir DIR       preferences and log folder (default: $XDG_DATA_HOME/nimbus-fold)\n"
           "  --seed N             seed of the random source\n"
           "  --clock TIME         local clock start, YYYY-MM-DDTHH:MM:SS (a settable clock)\n"
           "  --scene NAME         start on this screen\n"
           "  --size WxH           window or screen size in pixels\n"
           "  --screenshot PATH    write the picture as PNG after --frames N frames, then exit\n"
           "  --frames N           run N frames, then exit\n"
           "  --headless           no window, no sound device\n"
           "  --driver             automation: JSON requests on standard input, answers on standard output\n"
           "  --autoplay           the bot plays (in the window a demo; headless with --frames N a soak run)\n"
           "  --help               this text\n";
}

LaunchOptions::Result LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    auto fail = [](std::string message) { return Result{std::nullopt, std::move(message)}; };

    using ValueHandler = std::function<bool(const std::string&)>;
    const std::map<std::string, ValueHandler> withValue = {
        {"--content", [&](const std::string& v) { o.contentDir = v; return !v.empty(); }},
        {"--data-dir", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { return (o.seed = ParseNumber<uint64_t>(v)).has_value(); }},
        {"--clock", [&](const std::string& v) { return (o.clock = ParseIsoLocalTime(v)).has_value(); }},
        {"--frames",
         [&](const std::string& v) {
             o.frames = ParseNumber<int>(v);
             return o.frames && *o.frames >= 1;
         }},
        {"--size",
         [&](const std::string& v) {
             int w = 0, h = 0;
             if (!ParseSize(v, w, h)) return false;
             o.width = w;
             o.height = h;
             return true;
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--driver", &o.driver}, {"--autoplay", &o.autoplay}, {"--help", &o.help}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto h = withValue.find(arg);
        if (h == withValue.end()) return fail("unknown option " + arg);
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (!h->second(value)) return fail("bad value for " + arg + ": '" + value + "'");
    }

    if (o.screenshot && o.headless) return fail("--screenshot needs the window (drop --headless)");
    if (o.frames && o.driver) return fail("--frames cannot be combined with --driver");
    if (o.screenshot && o.driver) return fail("--screenshot cannot be combined with --driver");
    if (o.autoplay && o.driver) return fail("--autoplay cannot be combined with --driver");
    if (o.screenshot && !o.frames) o.frames = 1;
    return Result{std::move(o), {}};
}

std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "nimbus-fold";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "nimbus-fold";
    return std::nullopt;
}

std::filesystem::path ResolveContentDir(const std::optional<std::filesystem::path>& given,
                                        const std::filesystem::path& executableDir,
                                        const std::filesystem::path& builtIn) {
    if (given) return *given;
    std::error_code ec;
    std::filesystem::path beside = executableDir / "content";
    if (!executableDir.empty() && std::filesystem::is_directory(beside, ec)) return beside;
    return builtIn;
}

}  // namespace nf
