/*
 * Imitates an SDK with delayed start-up and logs what it is told. Init queues callbacks until
 * CompleteInit runs, directly or through the post function, and afterwards calls them immediately.
 */
#include "platform/OfflineSocial.h"

#include <utility>

namespace nf {

OfflineSocial::OfflineSocial(std::shared_ptr<ServiceEventLog> log, Post post)
    : m_Log(std::move(log)), m_Post(std::move(post)) {}

void OfflineSocial::Init(std::function<void()> onInitComplete) {
    if (m_Initialized) {
        if (onInitComplete) onInitComplete();
        return;
    }
    if (onInitComplete) m_WaitingForInit.push_back(std::move(onInitComplete));
    // Two Init calls before completion give one "initialise" record and two callbacks: the second
    // only joins the queue.
    if (m_Initializing) return;
    m_Initializing = true;
    if (m_Post)
        m_Post([this, alive = std::weak_ptr<int>(m_Alive)] {
            // The weak pointer expires with this object, so it is tested before any member is
            // touched.
            if (!alive.expired()) CompleteInit();
        });
    else
        CompleteInit();
}

void OfflineSocial::CompleteInit() {
    // Set before the callbacks run, so one that calls Init again is answered at once.
    m_Initialized = true;
    m_Initializing = false;
    m_Log->Append({{"channel", "social"}, {"type", "initialise"}});
    std::vector<std::function<void()>> waiting;
    // The callbacks run from a local list, so the loop reads no member while they execute.
    waiting.swap(m_WaitingForInit);
    for (auto& fn : waiting) fn();
}

void OfflineSocial::ActivateApp() { m_Log->Append({{"channel", "social"}, {"type", "activate_app"}}); }

void OfflineSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
    nlohmann::json record{{"channel", "social"}, {"type", "app_event"}, {"name", name}};
    if (valueToSum) record["valueToSum"] = *valueToSum;
    m_Log->Append(std::move(record));
}

}  // namespace nf
