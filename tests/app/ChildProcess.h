#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nf::test {

// A program run with pipes on its standard input and output (standard error goes to a file), for tests
// that drive the real game binary.
class ChildProcess {
public:
    // `environment` adds (or replaces) variables of the program's environment.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& stderrFile,
                 const std::vector<std::pair<std::string, std::string>>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_Pid > 0; }
    pid_t pid() const { return m_Pid; }
    void WriteLine(const std::string& line);
    void CloseInput();
    // The next line of standard output, or nullopt at its end or after `timeoutSeconds`.
    std::optional<std::string> ReadLine(double timeoutSeconds = 30);
    // Waits for the exit (killing the program after `timeoutSeconds`); the exit code, or -1 when it
    // did not exit normally.
    int Wait(double timeoutSeconds = 30);
    // Whether the program is still running (false once it exited or was reaped).
    bool Running();
    // SIGKILL, at once, and reaps the program.
    void Kill();

    // The path of a program built next to the test binary: <build>/app/nimbus-fold.
    static std::filesystem::path BuiltProgram(const std::string& relative);

private:
    pid_t m_Pid = -1;
    int m_In = -1;
    int m_Out = -1;
    std::string m_Buffer;
    std::optional<int> m_ExitCode;
};

}  // namespace nf::test
