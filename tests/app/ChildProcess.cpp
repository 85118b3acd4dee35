/*
 * Starts a program with fork and execve, keeps the parent's ends of two pipes for a line-by-line
 * exchange with it, and collects its exit status. Wait, Running and Kill share m_ExitCode:
 * whichever reaps the program stores the result there, because waitpid can deliver it just once,
 * and later calls answer from the stored value. A failed pipe or fork leaves m_Pid at -1, which
 * these three take as nothing to wait for.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace nf::test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& stderrFile,
                           const std::vector<std::pair<std::string, std::string>>& environment) {
    // Built before the fork: the child only execs.
    std::vector<std::string> storage{program.string()};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of storage, so storage must not grow or change from here until
    // execve.
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // An inherited variable that the caller also sets is dropped here, so its name does not
        // occur twice: with PATH in `environment`, the inherited PATH entry is skipped and line by
        // line the rest is kept.
        if (std::none_of(environment.begin(), environment.end(), [&](const auto& v) { return v.first == name; }))
            variables.push_back(entry);
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    m_Pid = fork();
    if (m_Pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // The child must give up its copy of in[1]: while it held a write end of its own input, it
        // would never see the end of that input.
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // Likewise, if the parent kept out[1] open, ReadLine would not see the end of output when the
    // program exits.
    close(in[0]);
    close(out[1]);
    m_In = in[1];
    m_Out = out[0];
    // Applies to the whole test process. Writing to a program that has exited then makes write
    // fail, and WriteLine returns, instead of the signal ending the tests.
    signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    CloseInput();
    if (m_Out >= 0) close(m_Out);
    if (m_Pid > 0 && !m_ExitCode) Wait(5);
}

void ChildProcess::WriteLine(const std::string& line) {
    if (m_In < 0) return;
    const std::string data = line + "\n";
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = write(m_In, data.data() + written, data.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

void ChildProcess::CloseInput() {
    if (m_In >= 0) close(m_In);
    m_In = -1;
}

std::optional<std::string> ChildProcess::ReadLine(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        // Lines already buffered are served before the deadline is looked at, so one read that
        // brought "a\nb\n" answers two calls. Text without a final newline stays in m_Buffer and
        // is not returned.
        if (auto nl = m_Buffer.find('\n'); nl != std::string::npos) {
            std::string line = m_Buffer.substr(0, nl);
            m_Buffer.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_Out < 0) return std::nullopt;
        pollfd p{m_Out, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(m_Out, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        m_Buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

int ChildProcess::Wait(double timeoutSeconds) {
    if (m_ExitCode) return *m_ExitCode;
    if (m_Pid <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    // WNOHANG yields 0 while the program runs. Past the deadline it is killed, so status normally
    // reports a signal and the result is -1.
    while (waitpid(m_Pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return *m_ExitCode;
}

bool ChildProcess::Running() {
    if (m_ExitCode || m_Pid <= 0) return false;
    int status = 0;
    if (waitpid(m_Pid, &status, WNOHANG) == 0) return true;
    m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

void ChildProcess::Kill() {
    if (m_ExitCode || m_Pid <= 0) return;
    kill(m_Pid, SIGKILL);
    int status = 0;
    waitpid(m_Pid, &status, 0);
    m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path ChildProcess::BuiltProgram(const std::string& relative) {
    // Test binaries live in <build>/tests.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / relative;
}

}  // namespace nf::test
