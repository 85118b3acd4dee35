#pragma once
#include <memory>

namespace nf {

class OfflineAdNetwork;

// What every ad object of the offline network shares: the network that made it, which may be gone
// before the object (the object then does nothing), and its own liveness for the network's timers.
class OfflineAdObject {
protected:
    explicit OfflineAdObject(OfflineAdNetwork& network);

    // Null once the network is gone.
    OfflineAdNetwork* network() const { return m_NetworkAlive.expired() ? nullptr : m_Network; }
    const std::shared_ptr<int>& alive() const { return m_Alive; }

private:
    OfflineAdNetwork* m_Network;
    std::weak_ptr<void> m_NetworkAlive;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace nf
