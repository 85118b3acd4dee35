#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace nf::test {

// Runs `call`, which must not wait on the FIFO at `fifo`, and says whether it kept to that. Should the
// call block on the FIFO, its other end is opened after a while, so that the call returns and the test
// fails instead of hanging.
inline bool ReturnsWithoutWaitingOn(const std::filesystem::path& fifo, const std::function<void()>& call) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false, unblocked = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
        unblocked = true;
        const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // both ends at once: never waits
        finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; });
        if (fd >= 0) ::close(fd);
    });
    call();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    return !unblocked;
}

}  // namespace nf::test
