#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace nf {

// A request the game's handler refuses; its message becomes the answer's "error".
class DriverRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The world's requests that game code adds to the automation driver's protocol ({"op":"ads",...}). A
// handler answers the members of its answer (the driver adds "ok"), or throws DriverRequestError. The
// driver's own requests come first: a game request cannot replace one. The game's standing requests
// come from EngineHost::AddDriverRequest.
class DriverRequests final : public WorldSystem {
public:
    using Handler = std::function<nlohmann::json(const nlohmann::json& request)>;

    // The world's requests, added on first use.
    static DriverRequests& Of(World& world);

    void Register(const std::string& op, Handler handler);
    void Unregister(const std::string& op);
    // Null when no handler is registered for `op`.
    const Handler* Find(const std::string& op) const;

private:
    std::map<std::string, Handler> m_Handlers;
};

}  // namespace nf
