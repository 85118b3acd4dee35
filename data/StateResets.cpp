// The data folder's process-wide state, reset by ResetProcessState(): the content tables, the player's
// record, the session and the managers' handles.
#include "data/ContentTables.h"
#include "data/ReferenceManager.h"
#include "data/SessionManager.h"
#include "data/TimeManager.h"
#include "data/User.h"
#include "engine/core/StateReset.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] {
    ContentTables::ResetForTests();
    User::ResetForTests();
    SessionManager::ResetForTests();
    ReferenceManager::ResetForTests();
    TimeManager::instance.Reset();
});
}  // namespace
}  // namespace nf
