// The service managers' handles and readiness, reset by ResetProcessState().
#include "engine/core/StateReset.h"
#include "services/AdsManager.h"
#include "services/AppsFlyerObject.h"
#include "services/DebugManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"

namespace nf {
namespace {
const bool kRegistered = StateReset::Register([] {
    FirebaseManager::ResetForTests();
    FacebookManager::ResetForTests();
    AppsFlyerObject::ResetForTests();
    AdsManager::ResetForTests();
    NotificationManager::ResetForTests();
    DebugManager::ResetForTests();
});
}  // namespace
}  // namespace nf
