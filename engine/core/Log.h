#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace nf {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    uint64_t index;  // running number since start
    LogLevel level;
    std::string text;
};

// The engine log: spdlog to the console (standard error) and to a size-bounded, rotating file, plus an
// in-memory sink that tests and the driver read.
//
// A line is an fmt format string, checked when the call compiles: `Log::Info("{} cut", name)`. Literal
// braces are doubled ("{{"). Text made at run time is an argument, `Log::Info("{}", text)`, never the
// format. Paths go in as `path.string()`, so they read as in a shell, unquoted.
class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    // The file grows to at most `maxBytes` (a single longer line still goes in whole); the next line
    // first moves it to "name.1.ext", the older ones one number up, and the oldest beyond `keptFiles`
    // is deleted. So the log takes at most (keptFiles + 1) × maxBytes of the data folder.
    static constexpr std::size_t kFileMaxBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kFileKeptFiles = 3;

    // Sends lines to `file` as well (created with its folder, appended to when it exists); an empty
    // path stops file output. A file that cannot be opened, or anything but a regular file at the name
    // (a folder, a FIFO: never waited on), is reported on the other sinks.
    static void SetFile(const std::filesystem::path& file, std::size_t maxBytes = kFileMaxBytes,
                        std::size_t keptFiles = kFileKeptFiles);
    static void SetConsole(bool enabled);

    // The in-memory sink keeps the most recent lines (a bounded ring).
    static uint64_t NextIndex();                           // index the next line will get
    static std::vector<LogLine> LinesSince(uint64_t index);  // lines with index >= index
    static void ClearMemory();

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

}  // namespace nf
