#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace nf {

// Queues work from any thread and runs it on the main thread once per frame (input phase).
class MainThreadDispatcher final : public WorldSystem {
public:
    void Enqueue(std::function<void()> work);  // any thread
    void Drain();                               // main thread
    void Step(FramePhase phase) override {
        if (phase == FramePhase::Input) Drain();
    }

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Queue;
};

}  // namespace nf
