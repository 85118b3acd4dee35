// The installed service stand-ins go back to the in-memory defaults in ResetProcessState().
#include "engine/core/StateReset.h"
#include "platform/Platform.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] { Platform::Reset(); });
}  // namespace
}  // namespace nf
