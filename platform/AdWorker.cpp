/*
 * Runs posted work one piece at a time, in posting order. Post appends to a queue under the mutex;
 * Run, the thread's loop, takes the front piece and performs it with the mutex released, so work
 * may post more. m_Busy marks a piece that has left the queue but is still running, which is why
 * WaitIdle checks both. Without worker threads, RunQueued drains the same queue on the caller's
 * thread.
 */
#include "platform/AdWorker.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "platform/WorkerThreads.h"

namespace nf {

AdWorker::AdWorker() {
    if constexpr (kWorkerThreads) m_Thread = std::thread([this] { Run(); });
}

AdWorker::~AdWorker() {
    if constexpr (!kWorkerThreads) {
        RunQueued();
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    // Run returns only once the queue is empty, so the join also waits for work still queued.
    m_Wake.notify_all();
    m_Thread.join();
}

void AdWorker::Post(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(work));
    }
    m_Wake.notify_one();
}

bool AdWorker::WaitIdle(std::chrono::milliseconds limit) {
    if constexpr (!kWorkerThreads) {
        RunQueued();
        return true;
    }
    std::unique_lock lock(m_Mutex);
    return m_Idle.wait_for(lock, limit, [this] { return m_Queue.empty() && !m_Busy; });
}

void AdWorker::RunQueued() {
    // Work that posts more work runs it in this pass too.
    while (!m_Queue.empty()) {
        std::function<void()> work = std::move(m_Queue.front());
        // Popped before it runs, so work that itself calls WaitIdle here does not start again.
        m_Queue.pop_front();
        Perform(work);
    }
}

void AdWorker::Perform(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error("Ad network: an event handler failed: {}", e.what());
    }
}

void AdWorker::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        if (m_Queue.empty()) return;  // stopping with nothing left
        std::function<void()> work = std::move(m_Queue.front());
        m_Queue.pop_front();
        m_Busy = true;
        lock.unlock();
        Perform(work);
        lock.lock();
        m_Busy = false;
        if (m_Queue.empty()) m_Idle.notify_all();
    }
}

}  // namespace nf
