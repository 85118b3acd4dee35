#pragma once
#include <memory>
#include <string>

#include "platform/IAdNetwork.h"
#include "platform/IAnalytics.h"
#include "platform/INotifications.h"
#include "platform/IAttribution.h"
#include "platform/IReviewPrompt.h"
#include "platform/ISocial.h"
#include "platform/IVibration.h"
#include "platform/ServiceEventLog.h"

namespace nf {

// The outside services the game talks to, installed by the front end at start-up (OfflineServices)
// and by tests (any implementation, e.g. an OfflineAnalytics with manual completion). Until one is
// installed each service is its offline stand-in writing to an in-memory event log.
//
// Install and read on the main thread.
class Platform {
public:
    static IAnalytics& Analytics();
    static ISocial& Social();
    static IAttribution& Attribution();
    static IVibration& Vibration();
    static IReviewPrompt& ReviewPrompt();
    static IAdNetwork& Ads();
    static INotifications& Notifications();
    // The log the installed offline stand-ins write to; the automation driver drains it.
    static ServiceEventLog& EventLog();
    // The install-attribution developer key of this build (empty when none is configured).
    static const std::string& AttributionDeveloperKey();

    // Replaces the service of T's interface and returns it.
    template <class T>
    static T& Install(std::unique_ptr<T> service) {
        T& installed = *service;
        InstallService(std::move(service));
        return installed;
    }
    static void InstallService(std::unique_ptr<IAnalytics> service);
    static void InstallService(std::unique_ptr<ISocial> service);
    static void InstallService(std::unique_ptr<IAttribution> service);
    static void InstallService(std::unique_ptr<IVibration> service);
    static void InstallService(std::unique_ptr<IReviewPrompt> service);
    static void InstallService(std::unique_ptr<IAdNetwork> service);
    static void InstallService(std::unique_ptr<INotifications> service);
    static void SetEventLog(std::shared_ptr<ServiceEventLog> log);
    static void SetAttributionDeveloperKey(std::string key);

    // Back to the in-memory stand-ins and no developer key.
    static void Reset();
};

}  // namespace nf
