// The collection screens' `instance` handles and the current hub's paint-phase flags, reset by
// ResetProcessState().
#include "collection/PaintPhaseState.h"
#include "collection/ShowCollectionModel.h"
#include "engine/core/StateReset.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] {
    ShowCollectionModel::instance.Reset();
    PaintPhaseState::ForgetCurrent();
});
}  // namespace
}  // namespace nf
