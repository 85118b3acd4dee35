#pragma once
#include <functional>

namespace nf {

// Process-wide state that outlives a world: the game's static `instance` handles, tables and records,
// and the engine's caches. Each module that keeps such state registers how it is reset (once, from a
// static initialiser in its own folder); ResetProcessState() runs every registered reset. The engine
// host runs it before it builds its world, and every test fixture around each test, so nothing one run
// leaves behind reaches the next.
class StateReset {
public:
    // Returns true, so that a registration can initialise a static.
    static bool Register(std::function<void()> reset);
};

// Runs every registered reset, in registration order.
void ResetProcessState();

}  // namespace nf
