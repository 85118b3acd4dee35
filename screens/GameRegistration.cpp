#include "screens/GameRegistration.h"

#include "collection/ShowCollectionController.h"
#include "data/ContentTables.h"
#include "data/User.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/locale/Localization.h"
#include "engine/template/Instantiate.h"
#include "gameplay/GameController.h"
#include "platform/OfflineReviewPrompt.h"
#include "platform/OfflineServices.h"
#include "platform/Platform.h"
#include "screens/LoadingController.h"
#include "screens/MainController.h"
#include "screens/SettingsController.h"
#include "services/ServicesDriverSection.h"

namespace nf {

namespace {
constexpr const char* kServicesTemplate = "Prefabs/Services";
}

void RegisterGame() {
    EngineHost::SetStartScene(MainController::MAIN_SCENE_NAME);
    // The start screen goes on to one of these, with the loading screen between.
    for (const char* scene : {LoadingController::LOADING_SCENE_NAME, GameController::GAME_SCENE_NAME,
                              ShowCollectionController::SHOWCOlLECTION_SCENE_NAME})
        EngineHost::AddRequiredScene(scene);
    EngineHost::AddStartupHook([](EngineHost& host) {
        // The game cannot run on a half-loaded table: a content file that cannot be used stops the start.
        if (const std::optional<std::string> error = ContentTables::LoadAll()) {
            Log::Error("The game's content cannot be used: {}", *error);
            return false;
        }
        if (const std::optional<std::string> error = Localization::Load()) {
            Log::Error("The game's texts cannot be used: {}", *error);
            return false;
        }
        SettingsController::ApplyStoredLanguage();
        OfflineServices::Settings services;
        services.dataDir = host.dataDir();
        services.dispatcher = host.world().GetSystem<MainThreadDispatcher>();
        OfflineServices::Install(services);
        // The one-time wipe of old data layouts runs before anything writes preferences (the start
        // screen runs it too, then it is a no-op), so the managers' first records are not wiped.
        User::ClearDataOnce();
        // The persistent managers (audio, content lookup, analytics, social, attribution, time) live on
        // one root kept across every screen change.
        if (!Instantiate(kServicesTemplate, nullptr, host.world())) Log::Error("The game's services could not be placed");
        return true;
    });
    // The stand-ins post to the world's dispatcher: they go back to the in-memory defaults with it.
    EngineHost::AddShutdownHook([] { Platform::Reset(); });
    EngineHost::AddDriverSection("analytics",
                                [](World&) { return nlohmann::json(Platform::EventLog().TakePending()); });
    // The store page addresses the review prompt was asked for since the last state.
    EngineHost::AddDriverSection("reviewRequests", [](World&) -> std::optional<nlohmann::json> {
        auto* prompt = dynamic_cast<OfflineReviewPrompt*>(&Platform::ReviewPrompt());
        if (!prompt) return std::nullopt;
        return nlohmann::json(prompt->TakeRequests());
    });
    // The language shown, the player's choice ("" while the system's is followed) and what is offered.
    EngineHost::AddDriverSection("language", [](World&) -> std::optional<nlohmann::json> {
        return nlohmann::json{{"current", Localization::Current()},
                              {"chosen", Localization::Chosen()},
                              {"system", Localization::SystemLanguages()},
                              {"offered", Localization::Languages()}};
    });
    RegisterServicesDriverSection();
}

}  // namespace nf
