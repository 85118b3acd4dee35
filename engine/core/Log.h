#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    uint64_t index;  // running number since start
    LogLevel level;
    std::string text;
};

// The engine log: spdlog to the console (standard error) and to a file, plus an in-memory sink that
// tests and the driver read. Texts are written exactly as given.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sends lines to `file` as well (created with its folder); an empty path stops file output.
    static void SetFile(const std::filesystem::path& file);
    static void SetConsole(bool enabled);

    // The in-memory sink keeps the most recent lines (a bounded ring).
    static uint64_t NextIndex();                           // index the next line will get
    static std::vector<LogLine> LinesSince(uint64_t index);  // lines with index >= index
    static void ClearMemory();
};

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

}  // namespace nf
