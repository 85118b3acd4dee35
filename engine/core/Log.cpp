#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include <spdlog/logger.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/RotatingFile.h"

namespace nf {

namespace {

constexpr std::size_t kMemoryCapacity = 4096;

spdlog::level::level_enum SpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the enumeration, which is treated as an error.
    return spdlog::level::err;
}

// The log file, bounded and opened the guarded way. A line it cannot take is kept as the problem for
// the log to report on its other sinks; the file is closed then.
class RotatingFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    RotatingFileSink(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keptFiles)
        : m_File(file, maxBytes, keptFiles) {}

    bool Open(std::string& problem) { return m_File.Open(problem); }
    // The problem of the last write that failed, once.
    std::string TakeProblem() { return std::exchange(m_Problem, std::string()); }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (!m_File.isOpen()) return;
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        if (!m_File.Append(std::string_view(line.data(), line.size()), m_Problem))
            m_Problem = "Log: the file output stops: " + m_Problem;
    }
    void flush_() override {}

private:
    RotatingFile m_File;
    std::string m_Problem;
};

// The sinks and the memory ring, behind one mutex. Built on first use and never destroyed, so logging
// works from static initialisers and destructors too.
class LogState {
public:
    static LogState& Get() {
        static LogState* state = new LogState;
        return *state;
    }

    void Write(LogLevel level, std::string_view text) {
        std::lock_guard lock(m_Mutex);
        WriteLocked(level, text);
    }

    void SetFile(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keptFiles) {
        std::lock_guard lock(m_Mutex);
        m_File.reset();
        if (!file.empty()) {
            auto sink = std::make_shared<RotatingFileSink>(file, maxBytes, keptFiles);
            sink->set_pattern(kPattern);
            std::string problem;
            if (!sink->Open(problem)) {
                RebuildLogger();
                WriteLocked(LogLevel::Error, fmt::format("Log: {}; no log file is written", problem));
                return;
            }
            m_File = std::move(sink);
        }
        RebuildLogger();
    }

    void SetConsole(bool enabled) {
        std::lock_guard lock(m_Mutex);
        if (enabled && !m_Console) {
            m_Console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
            m_Console->set_pattern(kPattern);
        } else if (!enabled) {
            m_Console.reset();
        }
        RebuildLogger();
    }

    uint64_t NextIndex() {
        std::lock_guard lock(m_Mutex);
        return m_NextIndex;
    }

    std::vector<LogLine> LinesSince(uint64_t index) {
        std::lock_guard lock(m_Mutex);
        // The ring holds consecutive indices ending at m_NextIndex - 1.
        const uint64_t first = m_NextIndex - m_Memory.size();
        // With m_NextIndex 5000 and a full ring, first is 904: index 1000 skips 96 lines, index 10
        // skips none, and index 6000 is capped at 4096 and gives an empty result.
        const uint64_t skip = index <= first ? 0 : std::min<uint64_t>(index - first, m_Memory.size());
        return {m_Memory.begin() + static_cast<std::ptrdiff_t>(skip), m_Memory.end()};
    }

    void ClearMemory() {
        std::lock_guard lock(m_Mutex);
        // m_NextIndex stays as it is, so an index noted earlier still works with LinesSince.
        m_Memory.clear();
    }

private:
    static constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

    LogState() {
        m_Console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        m_Console->set_pattern(kPattern);
        RebuildLogger();
    }

    // The logger holds its own copy of the sink list, so a change of m_Console or m_File has to be
    // followed by this call to take effect.
    void RebuildLogger() {
        std::vector<spdlog::sink_ptr> sinks;
        if (m_Console) sinks.push_back(m_Console);
        if (m_File) sinks.push_back(m_File);
        m_Logger = std::make_unique<spdlog::logger>("nf", sinks.begin(), sinks.end());
        m_Logger->set_level(spdlog::level::info);
        m_Logger->flush_on(spdlog::level::info);  // a crash loses no line of the file
    }

    void WriteLocked(LogLevel level, std::string_view text) {
        m_Logger->log(SpdlogLevel(level), spdlog::string_view_t(text.data(), text.size()));
        m_Memory.push_back({m_NextIndex++, level, std::string(text)});
        if (m_Memory.size() > kMemoryCapacity) m_Memory.pop_front();
        // The closed file takes no more lines, so this report goes to the other sinks only.
        if (m_File)
            if (const std::string problem = m_File->TakeProblem(); !problem.empty()) WriteLocked(LogLevel::Error, problem);
    }

    std::mutex m_Mutex;
    std::shared_ptr<spdlog::sinks::sink> m_Console;
    std::shared_ptr<RotatingFileSink> m_File;
    std::unique_ptr<spdlog::logger> m_Logger;
    std::deque<LogLine> m_Memory;
    uint64_t m_NextIndex = 0;
};

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (const fmt::format_error& e) {
        // Only what the compile-time check cannot see gets here: a null text pointer, a bad dynamic width.
        text = fmt::format("Log: cannot format \"{}\": {}", std::string_view(format.data(), format.size()), e.what());
        level = LogLevel::Error;
    }
    LogState::Get().Write(level, text);
}

void Log::SetFile(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keptFiles) {
    LogState::Get().SetFile(file, maxBytes, keptFiles);
}

void Log::SetConsole(bool enabled) { LogState::Get().SetConsole(enabled); }
uint64_t Log::NextIndex() { return LogState::Get().NextIndex(); }
std::vector<LogLine> Log::LinesSince(uint64_t index) { return LogState::Get().LinesSince(index); }
void Log::ClearMemory() { LogState::Get().ClearMemory(); }

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "error";
}

}  // namespace nf
