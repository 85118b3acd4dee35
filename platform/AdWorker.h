#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace nf {

// The ad network's own thread: runs posted work in order, off the main thread. Without worker threads
// (kWorkerThreads) the work waits in order until WaitIdle or the end, which run it on the caller's thread.
class AdWorker {
public:
    AdWorker();
    // Runs what is still queued, then ends the thread.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Post(std::function<void()> work);
    // Waits at most `limit` until everything posted before this call has run; false on time-out.
    bool WaitIdle(std::chrono::milliseconds limit);

private:
    void Run();
    // Runs what is queued on this thread (no worker thread).
    void RunQueued();
    // Runs one piece of work; a handler's failure is logged.
    static void Perform(const std::function<void()>& work);

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_Queue;
    bool m_Busy = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace nf
