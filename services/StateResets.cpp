// The service managers' handles and readiness, reset by ResetProcessState().
#include "engine/core/StateReset.h"
#include "services/AppsFlyerObject.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] {
    FirebaseManager::ResetForTests();
    FacebookManager::ResetForTests();
    AppsFlyerObject::ResetForTests();
});
}  // namespace
}  // namespace nf
