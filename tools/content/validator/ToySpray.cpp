/*
 * Runs a whole spraying session on the hub screen and reports whether the paint phase completed.
 * It rewrites the player's stored progress to look ready for painting, loads the hub, waits for
 * the paint phase, then alternates host frames with bot input. Errors logged during the run are
 * added to the problems, and the progress record is restored at the end.
 */
#include "tools/content/validator/ToySpray.h"

#include "app/autoplay/SprayBot.h"
#include "collection/CollectionStateSection.h"
#include "collection/ShowCollectionController.h"
#include "data/CollectionData.h"
#include "data/Collections.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Slider.h"

namespace nf::content {

namespace {
// The hub's lead-in (3.5 s) and the screen load, with room to spare.
constexpr int kLeadInFrames = 300;
}  // namespace

ToySpray::Result ToySpray::Play(EngineHost& host, SeriesType series, int collectionId) {
    Result result;
    const std::shared_ptr<const CollectionData> row = Collections::GetData(collectionId, series);
    const std::shared_ptr<CollectionProgress> progress = User::data().GetSeries(series).GetCollection(collectionId);
    // A copy of the value, not of the pointer: the lines below change the shared record in place,
    // and the hub is handed that same record.
    const CollectionProgress stored = *progress;
    progress->is_paint_complete = false;
    for (int part : row->parts_id) progress->AddCollectionPart(part);
    SessionManager::PlayingSeries = series;
    SessionManager::PlayingCollection = collectionId;
    // Taken before the load, so errors from loading the hub count but earlier ones do not.
    const uint64_t firstLog = Log::NextIndex();

    host.navigator().Load(ShowCollectionController::SHOWCOlLECTION_SCENE_NAME, ShowCollectionSceneData{true, progress});
    ShowCollectionController* hub = nullptr;
    for (int i = 0; i < kLeadInFrames; ++i) {
        host.Frame();
        hub = ShowCollectionController::instance.Get();
        if (hub && hub->isPaint) break;
    }
    if (!hub || !hub->isPaint) {
        result.problems.push_back("the paint phase did not start");
    } else {
        SprayBot bot;
        // The hub is fetched again after each frame because the frame may have replaced or removed
        // it. The bot acts after the frame, so its input is there for the next one.
        for (; result.frames < kFrameBound && hub && hub->isPaint; ++result.frames) {
            host.Frame();
            hub = ShowCollectionController::instance.Get();
            if (hub) bot.AfterFrame(host.input(), CollectionStateSection::PaintedToyScreenRect(*hub));
        }
        // The phase ends only at its completion (the model host may already have taken IsOnWin back).
        result.completed = hub && !hub->isPaint && hub->process && hub->process->value() >= 1;
        if (!result.completed)
            result.problems.push_back("not painted within " + std::to_string(kFrameBound) + " frames (cleared " +
                                      std::to_string(hub ? hub->clearedRatio : 0.0f) + ")");
        // Clears whatever touch the bot left in the input, so that it does not carry over into
        // later frames.
        host.input().Reset();
    }
    for (const LogLine& line : Log::LinesSince(firstLog))
        if (line.level == LogLevel::Error) result.problems.push_back("error logged: " + line.text);
    *progress = stored;
    return result;
}

}  // namespace nf::content
