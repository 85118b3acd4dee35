/*
 * Holds the current service of each kind in one process-wide state. A getter creates the offline
 * default on first use if its slot is empty, and installing a service replaces whatever the slot
 * held. Defaults that log share one event log, itself created on demand. Nothing here locks, so
 * calls must not overlap between threads.
 */
#include "platform/Platform.h"

#include <utility>

#include "platform/OfflineAdNetwork.h"
#include "platform/OfflineAnalytics.h"
#include "platform/OfflineAttribution.h"
#include "platform/OfflineNotifications.h"
#include "platform/OfflineReviewPrompt.h"
#include "platform/OfflineSocial.h"
#include "platform/RecordingVibration.h"

namespace nf {

namespace {

// An empty pointer means "not installed yet" and makes the matching getter build its default. The
// offline services hold the log by shared pointer too, so it outlives its slot here while one of
// them still uses it.
struct Installed {
    std::shared_ptr<ServiceEventLog> log;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<ISocial> social;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IVibration> vibration;
    std::unique_ptr<IReviewPrompt> reviewPrompt;
    std::unique_ptr<IAdNetwork> ads;
    std::unique_ptr<INotifications> notifications;
    std::string developerKey;
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
Installed& State() {
    static Installed installed;
    return installed;
}

std::shared_ptr<ServiceEventLog> SharedEventLog() {
    Installed& s = State();
    if (!s.log) s.log = std::make_shared<ServiceEventLog>();
    return s.log;
}

}  // namespace

ServiceEventLog& Platform::EventLog() { return *SharedEventLog(); }

// The default is stored, so later calls return the same object. The reference is good only until
// the service is replaced or Reset runs; fetch it again rather than keeping it.
IAnalytics& Platform::Analytics() {
    Installed& s = State();
    if (!s.analytics) s.analytics = std::make_unique<OfflineAnalytics>(SharedEventLog());
    return *s.analytics;
}

ISocial& Platform::Social() {
    Installed& s = State();
    if (!s.social) s.social = std::make_unique<OfflineSocial>(SharedEventLog());
    return *s.social;
}

IAttribution& Platform::Attribution() {
    Installed& s = State();
    if (!s.attribution) s.attribution = std::make_unique<OfflineAttribution>(SharedEventLog());
    return *s.attribution;
}

IVibration& Platform::Vibration() {
    Installed& s = State();
    if (!s.vibration) s.vibration = std::make_unique<RecordingVibration>();
    return *s.vibration;
}

IReviewPrompt& Platform::ReviewPrompt() {
    Installed& s = State();
    if (!s.reviewPrompt) s.reviewPrompt = std::make_unique<OfflineReviewPrompt>();
    return *s.reviewPrompt;
}

IAdNetwork& Platform::Ads() {
    Installed& s = State();
    // Built without settings from a data folder, unlike the network that OfflineServices installs.
    if (!s.ads) s.ads = std::make_unique<OfflineAdNetwork>();
    return *s.ads;
}

INotifications& Platform::Notifications() {
    Installed& s = State();
    // No folder is passed, so these reminders are not written to disk.
    if (!s.notifications) s.notifications = std::make_unique<OfflineNotifications>();
    return *s.notifications;
}

const std::string& Platform::AttributionDeveloperKey() { return State().developerKey; }

// Assigning destroys the previous service. A null pointer empties the slot, and the next getter
// call builds the default again.
void Platform::InstallService(std::unique_ptr<IAnalytics> service) { State().analytics = std::move(service); }
void Platform::InstallService(std::unique_ptr<ISocial> service) { State().social = std::move(service); }
void Platform::InstallService(std::unique_ptr<IAttribution> service) { State().attribution = std::move(service); }
void Platform::InstallService(std::unique_ptr<IVibration> service) { State().vibration = std::move(service); }
void Platform::InstallService(std::unique_ptr<IReviewPrompt> service) { State().reviewPrompt = std::move(service); }
void Platform::InstallService(std::unique_ptr<IAdNetwork> service) { State().ads = std::move(service); }
void Platform::InstallService(std::unique_ptr<INotifications> service) { State().notifications = std::move(service); }
// Services built earlier keep the log they were given, so set the log before a getter creates a
// default that should write to it.
void Platform::SetEventLog(std::shared_ptr<ServiceEventLog> log) { State().log = std::move(log); }
void Platform::SetAttributionDeveloperKey(std::string key) { State().developerKey = std::move(key); }

// Destroys the services held here and drops the log reference. The next Analytics() call, for
// example, starts with a new empty log and a new OfflineAnalytics.
void Platform::Reset() { State() = Installed{}; }

}  // namespace nf
