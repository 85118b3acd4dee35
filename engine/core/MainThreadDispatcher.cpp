#include "engine/core/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace nf {

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(std::move(work));
}

// Runs what was queued before this call; work queued while draining waits for the next frame.
void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_Mutex);
        due.swap(m_Queue);
    }
    for (auto& work : due) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("MainThreadDispatcher: queued work failed: {}", e.what());
        } catch (...) {
            Log::Error("MainThreadDispatcher: queued work failed with an unknown exception");
        }
    }
}

}  // namespace nf
