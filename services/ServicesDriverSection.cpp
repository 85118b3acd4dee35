/*
 * Connects the ad and notification services to the automation driver through two callbacks
 * registered with EngineHost. The state callback gathers one JSON object from whatever is
 * installed at that moment, while the request callback changes the offline ad network or throws
 * DriverRequestError with the reason for a refusal. Reading the state has one side effect: it
 * takes the pending reward answers, so a caller must keep the section it receives.
 */
#include "services/ServicesDriverSection.h"

#include <cmath>
#include <string>

#include "engine/host/DriverRequests.h"
#include "engine/host/DriverState.h"
#include "engine/host/EngineHost.h"
#include "engine/core/LocalClock.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "platform/OfflineAdNetwork.h"
#include "platform/OfflineNotifications.h"
#include "services/AdsManager.h"
#include "services/DebugManager.h"

namespace nf {

namespace {

using json = nlohmann::json;

// Gives null for None, which the state section turns into JSON null. AdsRequest can use the name
// directly because it refuses None first.
const char* FullScreenName(OfflineAdDisplay::FullScreen kind) {
    switch (kind) {
        case OfflineAdDisplay::FullScreen::Interstitial: return "interstitial";
        case OfflineAdDisplay::FullScreen::Rewarded: return "rewarded";
        case OfflineAdDisplay::FullScreen::None: break;
    }
    return nullptr;
}

// A null C string must not reach the JSON string constructor, so it is mapped to JSON null here.
json NameOrNull(const char* name) { return name ? json(name) : json(nullptr); }

void AdsSection(json& section) {
    AdsManager* ads = AdsManager::instance.Get();
    OfflineAdNetwork* network = OfflineAdNetwork::Installed();
    // A default display stands in when the offline network is not installed, so the banner and
    // full-screen keys are still reported.
    const OfflineAdDisplay display = network ? network->Display() : OfflineAdDisplay{};
    section["banner"] = {{"loaded", display.bannerLoaded}, {"visible", display.bannerVisible}};
    section["fullScreenAd"] = NameOrNull(FullScreenName(display.fullScreen));
    section["adClock"] = ads ? DriverState::Number(ads->time) : json(nullptr);
    section["interstitialTime"] = ads ? DriverState::Number(ads->interstitialTime) : json(nullptr);
    json answers = json::array();
    // Taking empties the manager's list, so an answer appears in one state report and is gone from
    // the next.
    if (ads)
        for (bool answer : ads->TakeRewardAnswers()) answers.push_back(answer);
    section["rewardAnswers"] = std::move(answers);
    // Unlike the keys above, which fall back to null or defaults, this one is left out without the
    // offline network.
    if (network) section["adBehaviour"] = network->behaviour().ToJson();
}

void NotificationsSection(json& section) {
    OfflineNotifications* notifications = OfflineNotifications::Installed();
    // Reports the first channel's id, or null when there is no offline service or no channel has
    // been created.
    section["channel"] = notifications && !notifications->channels().empty()
                             ? json(notifications->channels().front().id)
                             : json(nullptr);
    json reminders = json::array();
    if (notifications)
        for (const OfflineNotifications::Scheduled& s : notifications->notifications())
            reminders.push_back({{"title", s.notification.title},
                                 {"text", s.notification.text},
                                 {"fireTime", FormatIsoLocalTime(s.notification.fireTime)}});
    section["reminders"] = std::move(reminders);
}

// Takes either a lone "close" or a set of behaviour changes. For example,
// {"op":"ads","videoSeconds":2} changes one setting and answers with the whole resulting
// behaviour.
json AdsRequest(const json& request) {
    OfflineAdNetwork* network = OfflineAdNetwork::Installed();
    if (!network) throw DriverRequestError("the installed ad network is not the offline one");
    json changes = request;
    // The request's own name must go first: it would spoil the size check below and reach Apply as
    // a setting.
    changes.erase("op");
    if (changes.contains("close")) {
        // {"close":true,"fill":false} has size 2 and is refused before anything is pressed or
        // changed.
        if (changes.size() != 1 || changes["close"] != true)
            throw DriverRequestError("\"close\" must be true and come alone");
        // Copied before the press, because the reply and the error text below need the kind and
        // seconds as they were while the ad was showing.
        const OfflineAdDisplay display = network->Display();
        if (display.fullScreen == OfflineAdDisplay::FullScreen::None)
            throw DriverRequestError("no full-screen ad is showing");
        if (!network->PressClose())
            throw DriverRequestError("the close button cannot be tapped yet (" +
                                     std::to_string(static_cast<int>(std::ceil(display.secondsLeft))) + " s)");
        return {{"closed", FullScreenName(display.fullScreen)}};
    }
    // The changes go into a copy, so when Apply reports an error the throw leaves the network's
    // behaviour as it was.
    OfflineAdBehaviour behaviour = network->behaviour();
    if (const std::optional<std::string> error = behaviour.Apply(changes)) throw DriverRequestError(*error);
    network->SetBehaviour(behaviour);
    return {{"behaviour", behaviour.ToJson()}};
}

}  // namespace

void RegisterServicesDriverSection() {
    EngineHost::AddDriverSection("services", [](World& world) -> std::optional<json> {
        json section = json::object();
        AdsSection(section);
        NotificationsSection(section);
        if (const auto* navigator = world.GetSystem<ScreenNavigator>()) section["loading"] = navigator->isLoadingShown();
        section["debugMode"] = DebugManager::IsDebugMode();
        section["timeScale"] = DriverState::Number(world.time().timeScale);
        return section;
    });
    EngineHost::AddDriverRequest("ads", AdsRequest);
}

}  // namespace nf
