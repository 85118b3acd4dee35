#pragma once

namespace nf {

// Registers the game with the engine host once per process: the offline service stand-ins, the
// driver's state sections for them, the persistent managers, and (when present) the start screen.
void RegisterGame();

}  // namespace nf
