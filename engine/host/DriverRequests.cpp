/*
 * Keeps one handler per op: registering an op again replaces its handler, unregistering an unknown
 * op does nothing, and a pointer from Find dangles once that op is unregistered.
 */
#include "engine/host/DriverRequests.h"

#include <utility>

namespace nf {

DriverRequests& DriverRequests::Of(World& world) {
    if (DriverRequests* requests = world.GetSystem<DriverRequests>()) return *requests;
    return world.AddSystem<DriverRequests>();
}

void DriverRequests::Register(const std::string& op, Handler handler) { m_Handlers[op] = std::move(handler); }

void DriverRequests::Unregister(const std::string& op) { m_Handlers.erase(op); }

const DriverRequests::Handler* DriverRequests::Find(const std::string& op) const {
    const auto it = m_Handlers.find(op);
    return it == m_Handlers.end() ? nullptr : &it->second;
}

}  // namespace nf
