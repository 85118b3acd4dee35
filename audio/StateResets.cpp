// The audio manager's statics (volumes, scale, instance), reset by ResetProcessState().
#include "audio/AudioManager.h"
#include "engine/core/StateReset.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] { AudioManager::ResetForTests(); });
}  // namespace
}  // namespace nf
