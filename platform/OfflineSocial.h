#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/ISocial.h"
#include "platform/ServiceEventLog.h"

namespace nf {

// The social SDK on this machine: initialisation, activations and app events go to the service event
// log. Initialisation completes through `post` (the main-thread dispatcher: at the next frame), so
// callers see the SDK uninitialised in between, as on a device; without `post` it completes at once.
class OfflineSocial final : public ISocial {
public:
    using Post = std::function<void(std::function<void()>)>;

    explicit OfflineSocial(std::shared_ptr<ServiceEventLog> log, Post post = nullptr);

    bool IsInitialized() const override { return m_Initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override;

private:
    void CompleteInit();

    std::shared_ptr<ServiceEventLog> m_Log;
    Post m_Post;
    bool m_Initialized = false;
    bool m_Initializing = false;
    std::vector<std::function<void()>> m_WaitingForInit;
    // Lets a posted completion notice that this SDK was replaced before it ran.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace nf
