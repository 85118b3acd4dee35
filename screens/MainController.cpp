/*
 * Prepares the preferences and the navigator, then chooses the player's first screen after a short
 * delay. Awake does the preparation, Start launches CoStart, and CoStart decides from the current
 * collection of the last played series and the state of the main stages. The browser shares
 * LoadPaintScene, so both routes set the session alike.
 */
#include "screens/MainController.h"

#include "audio/AudioManager.h"
#include "data/CollectionProgress.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/navigation/ScreenNavigator.h"
#include "gameplay/GameController.h"
#include "screens/LoadingController.h"

namespace nf {

NF_REGISTER_COMPONENT(MainController)

void MainController::Awake() {
    // Runs before CoStart reads the user's data, so the choice of screen rests on what is left
    // after the wipe.
    User::ClearDataOnce();
    ScreenNavigator& navigator = ScreenNavigator::Of(world());
    navigator.SetShieldColor(Color(0, 0, 0, kShieldAlpha));
    navigator.SetLoadingSceneName(LoadingController::LOADING_SCENE_NAME);
}

void MainController::Start() { StartSequence(CoStart()); }

Sequence MainController::CoStart() {
    co_await Wait(kStartDelaySeconds);
    // Without an audio manager the preload is skipped and the start goes on.
    if (AudioManager* audio = AudioManager::instance.Get()) audio->CacheSfx(kPreloadedSfx);

    UserData& user = User::data();
    std::shared_ptr<CollectionProgress> current = user.GetSeries(user.last_played_series).GetCurrentCollectionProg();
    // Tested first, so a collection waiting for paint wins even when all main stages are complete.
    if (current->HasCompletedNotPainted())
        LoadPaintScene(ScreenNavigator::Of(world()), current);
    else if (user.HasCompletedAllMainStages())
        ScreenNavigator::Of(world()).Load(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME);
    else
        ScreenNavigator::Of(world()).Load(GameController::GAME_SCENE_NAME);
    co_await NextFrame();
}

void MainController::LoadPaintScene(ScreenNavigator& navigator,
                                    const std::shared_ptr<CollectionProgress>& currentCollectProg) {
    if (!currentCollectProg) {
        Log::Error("MainController.LoadPaintScene: no collection");
        return;
    }
    // Set before the load, so the session names the same collection as the progress passed along.
    SessionManager::PlayingSeries = currentCollectProg->series_type;
    SessionManager::PlayingCollection = currentCollectProg->collection_id;
    navigator.Load(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME,
                   ShowCollectionSceneData{true, currentCollectProg});
}

}  // namespace nf
