/*
 * Answers a load after a delay on the network's clock; the outcome depends on the behaviour when
 * the delay ends, not when the load starts.
 */
#include "platform/OfflineAdObject.h"

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineAdObject::OfflineAdObject(OfflineAdNetwork& network) : m_Network(&network), m_NetworkAlive(network.aliveToken()) {}

void OfflineAdObject::BeginLoad(Fills fills, const AdEvent<>& loaded, const AdEvent<std::string>& failed) {
    OfflineAdNetwork* n = network();
    if (!n || m_Load != Load::None) return;
    m_Load = Load::Running;
    const uint64_t number = ++m_LoadNumber;
    n->After(n->behaviour().loadSeconds, m_Alive,
             [this, n, number, fills, raiseLoaded = loaded.Raiser(), raiseFailed = failed.Raiser()] {
                 // The number rejects stale timers: if load 1 is ended and load 2 begins, timer 1
                 // finds m_LoadNumber at 2 and leaves load 2 running.
                 if (m_Load != Load::Running || m_LoadNumber != number) return;
                 if ((n->behaviour().*fills)()) {
                     m_Load = Load::Done;
                     n->Raise(raiseLoaded);
                 } else {
                     m_Load = Load::None;
                     n->Raise([raiseFailed] { raiseFailed(OfflineAdNetwork::kNoFill); });
                 }
             });
}

}  // namespace nf
