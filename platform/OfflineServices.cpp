/*
 * Builds the offline services from one settings object and installs them into Platform. The data
 * folder decides what touches the disk: with it, events and reminders go to files and ad behaviour
 * is read from one; without it, they stay in memory and the ads use defaults. The developer key is
 * stored last.
 */
#include "platform/OfflineServices.h"

#include <memory>
#include <utility>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "platform/AttributionKeyReader.h"
#include "platform/OfflineAdNetwork.h"
#include "platform/OfflineAnalytics.h"
#include "platform/OfflineAttribution.h"
#include "platform/OfflineNotifications.h"
#include "platform/OfflineReviewPrompt.h"
#include "platform/OfflineSocial.h"
#include "platform/Platform.h"
#include "platform/RecordingVibration.h"

namespace nf {

OfflineAdBehaviour OfflineServices::AdBehaviour(const std::optional<std::filesystem::path>& dataDir) {
    if (!dataDir) return {};
    std::string error;
    OfflineAdBehaviour behaviour = OfflineAdBehaviour::Read(*dataDir / OfflineAdBehaviour::kFileName, error);
    if (!error.empty()) Log::Error("Offline ads keep their defaults: {}", error);
    return behaviour;
}

void OfflineServices::Install(const Settings& settings) {
    // One log is shared by Platform, analytics, social and attribution, so Platform::EventLog()
    // returns the log that these services were given.
    auto log = settings.dataDir ? std::make_shared<ServiceEventLog>(*settings.dataDir / kEventFile)
                                : std::make_shared<ServiceEventLog>();
    // Stays empty without a dispatcher, which makes OfflineSocial complete its initialisation
    // inside Init.
    OfflineSocial::Post post;
    // The lambda keeps the raw pointer, not the settings, so it may outlive this call but not the
    // dispatcher.
    if (MainThreadDispatcher* dispatcher = settings.dispatcher)
        post = [dispatcher](std::function<void()> work) { dispatcher->Enqueue(std::move(work)); };

    Platform::SetEventLog(log);
    Platform::Install(std::make_unique<OfflineAnalytics>(
        log, OfflineAnalytics::Settings{settings.dependencyStatus, settings.dependencyLatency, false}));
    Platform::Install(std::make_unique<OfflineSocial>(log, std::move(post)));
    Platform::Install(std::make_unique<OfflineAttribution>(log));
    Platform::Install(std::make_unique<RecordingVibration>());
    Platform::Install(std::make_unique<OfflineReviewPrompt>());
    Platform::Install(std::make_unique<OfflineAdNetwork>(AdBehaviour(settings.dataDir)));
    Platform::Install(std::make_unique<OfflineNotifications>(settings.dataDir));
    // A key present in the settings wins even when it is empty; the reader runs only for nullopt.
    Platform::SetAttributionDeveloperKey(settings.attributionDeveloperKey
                                             ? *settings.attributionDeveloperKey
                                             : AttributionKeyReader::Read(AttributionKeyReader::FromProcess()));
}

}  // namespace nf
