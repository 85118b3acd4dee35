#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace nf {

// A request the game's handler refuses; its message becomes the answer's "error".
class DriverRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Requests that game code adds to the automation driver's protocol ({"op":"ads",...}). A handler answers
// the members of its answer (the driver adds "ok"), or throws DriverRequestError. The driver's own
// requests come first: a game request cannot replace one.
class DriverRequests {
public:
    using Handler = std::function<nlohmann::json(const nlohmann::json& request)>;

    static void Register(const std::string& op, Handler handler);
    static void Unregister(const std::string& op);
    // Null when no handler is registered for `op`.
    static const Handler* Find(const std::string& op);
};

}  // namespace nf
