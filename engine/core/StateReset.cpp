#include "engine/core/StateReset.h"

#include <utility>
#include <vector>

#include "engine/core/Resources.h"

namespace nf {

namespace {
// Function-local, so that registrations from static initialisers of any library find it built.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// The engine's own: loaded resources (the root stays as the host or the test set it).
const bool kEngineRegistered = StateReset::Register([] { Resources::ClearCache(); });
}  // namespace

bool StateReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProcessState() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace nf
