/*
 * Builds the names and values sent to analytics from a collection's progress, the stage number and
 * the part. SetPlayingKey sets one custom key on the live FirebaseManager, and LogWin sends three
 * events.
 */
#include "gameplay/LevelAnalytics.h"

#include <string>

#include "data/CollectionProgress.h"
#include "data/Const.h"
#include "data/FunctionHelper.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace nf {

namespace {

std::string SeriesName(SeriesType series) {
    return std::string(FunctionHelper::GetIndexOrHighest(Const::SERIES_NAME, static_cast<int>(series), true,
                                                         std::string_view()));
}

}  // namespace

void LevelAnalytics::SetPlayingKey(const CollectionProgress& progress, int partId) {
    // Without a live FirebaseManager no key is set. The series text here comes from
    // SeriesTypeName, whereas the win events take theirs from Const::SERIES_NAME.
    if (FirebaseManager* analytics = FirebaseManager::instance.Get())
        analytics->SetCustomKey(Const::LAST_GAME_INFO, "series " + std::string(SeriesTypeName(progress.series_type)) +
                                                           ", collection " + std::to_string(progress.collection_id) +
                                                           ", part " + std::to_string(partId));
}

// For stage 7, collection 2, part 3, the values are "7" and "2_3", and the social event's name
// ends in "7" with no separator.
void LevelAnalytics::LogWin(const CollectionProgress& progress, int stageId, int partId) {
    const std::string name = SeriesName(progress.series_type);
    FirebaseManager::LogGameEvent("win_" + name, std::to_string(stageId));
    FirebaseManager::LogGameEvent("win_collection_" + name,
                                  std::to_string(progress.collection_id) + "_" + std::to_string(partId));
    FacebookManager::LogEvent("win_" + name + std::to_string(stageId), 1);
}

}  // namespace nf
