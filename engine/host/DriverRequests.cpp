#include "engine/host/DriverRequests.h"

#include <map>
#include <utility>

namespace nf {

namespace {
std::map<std::string, DriverRequests::Handler>& Handlers() {
    static std::map<std::string, DriverRequests::Handler> handlers;
    return handlers;
}
}  // namespace

void DriverRequests::Register(const std::string& op, Handler handler) { Handlers()[op] = std::move(handler); }

void DriverRequests::Unregister(const std::string& op) { Handlers().erase(op); }

const DriverRequests::Handler* DriverRequests::Find(const std::string& op) {
    const auto it = Handlers().find(op);
    return it == Handlers().end() ? nullptr : &it->second;
}

}  // namespace nf
