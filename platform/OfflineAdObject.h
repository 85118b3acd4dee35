#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdEvent.h"

namespace nf {

class OfflineAdNetwork;
struct OfflineAdBehaviour;

// What every ad object of the offline network shares: the network that made it, which may be gone
// before the object (the object then does nothing), and the load, answered after the network's load
// time.
class OfflineAdObject {
protected:
    using Fills = bool (OfflineAdBehaviour::*)() const;

    explicit OfflineAdObject(OfflineAdNetwork& network);

    // Null once the network is gone.
    OfflineAdNetwork* network() const { return m_NetworkAlive.expired() ? nullptr : m_Network; }
    const std::shared_ptr<int>& alive() const { return m_Alive; }

    // Starts a load unless one is running or done: after the load time the object is loaded when the
    // behaviour then `fills`, raising `loaded`, or else raises `failed` with OfflineAdNetwork::kNoFill.
    void BeginLoad(Fills fills, const AdEvent<>& loaded, const AdEvent<std::string>& failed);
    bool isLoaded() const { return m_Load == Load::Done; }
    // The load is used up (the ad shows) or dropped (destroyed): a load still running answers nothing.
    void EndLoad() { m_Load = Load::None; }

private:
    enum class Load { None, Running, Done };

    OfflineAdNetwork* m_Network;
    std::weak_ptr<void> m_NetworkAlive;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
    Load m_Load = Load::None;
    uint64_t m_LoadNumber = 0;
};

}  // namespace nf
