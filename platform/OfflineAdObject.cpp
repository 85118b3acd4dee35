#include "platform/OfflineAdObject.h"

#include "platform/OfflineAdNetwork.h"

namespace nf {

OfflineAdObject::OfflineAdObject(OfflineAdNetwork& network) : m_Network(&network), m_NetworkAlive(network.aliveToken()) {}

}  // namespace nf
