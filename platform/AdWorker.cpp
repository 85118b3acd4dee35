/*
 * Runs posted work one item at a time on a thread that lives as long as the object. Post, Run and
 * WaitIdle share the queue and flags under one mutex.
 */
#include "platform/AdWorker.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace nf {

// m_Thread is the last member declared, so the mutex, queue and flags exist before Run uses them.
AdWorker::AdWorker() : m_Thread([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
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
    std::unique_lock lock(m_Mutex);
    // The queue is already empty while its last item runs, hence the busy flag.
    return m_Idle.wait_for(lock, limit, [this] { return m_Queue.empty() && !m_Busy; });
}

void AdWorker::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        if (m_Queue.empty()) return;  // stopping with nothing left
        std::function<void()> work = std::move(m_Queue.front());
        m_Queue.pop_front();
        m_Busy = true;
        // Work runs unlocked, so it can call Post without deadlock.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("Ad network: an event handler failed: {}", e.what());
        }
        lock.lock();
        m_Busy = false;
        if (m_Queue.empty()) m_Idle.notify_all();
    }
}

}  // namespace nf
