#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CharacterData.h"
#include "data/CollectionProgress.h"
#include "data/SeriesProgress.h"
#include "data/SeriesType.h"
#include "engine/core/LocalClock.h"

namespace nf {

// The player's progress record (one per process: User::data()). Operations change memory only;
// callers save with User::Save(), except the debug completions, which save themselves.
class UserData {
public:
    std::vector<int> unlocked_characters;  // in order of acquisition
    int current_character_id = 1;
    std::vector<int> obtained_keys;  // stage numbers whose key was picked up
    std::vector<int> obtained_stage_reward;
    std::vector<int> obtained_misterious_gift;
    int current_stage = 1;
    int keys = 0;  // 0 .. 3
    int gems = 0;
    bool hasNewSpecialCharacter = false;
    LocalTime nextDailyOpenTime;  // when the next daily collection may open
    int available_daily_collection = 0;
    SeriesProgress main_series_progress{SeriesType::Main};
    SeriesProgress daily_series_progress{SeriesType::Daily};
    SeriesType last_played_series = SeriesType::Main;

    // nextDailyOpenTime is two days before now on the local clock.
    UserData();
    // The record is shared, never copied: its collection entries would be shared by the copy.
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // The stored document's members, in its order.
    template <class V>
    void Fields(V& v) {
        v("unlocked_characters", unlocked_characters);
        v("current_character_id", current_character_id);
        v("obtained_keys", obtained_keys);
        v("obtained_stage_reward", obtained_stage_reward);
        v("obtained_misterious_gift", obtained_misterious_gift);
        v("current_stage", current_stage);
        v("keys", keys);
        v("gems", gems);
        v("hasNewSpecialCharacter", hasNewSpecialCharacter);
        v("nextDailyOpenTime", nextDailyOpenTime);
        v("available_daily_collection", available_daily_collection);
        v("main_series_progress", main_series_progress);
        v("daily_series_progress", daily_series_progress);
        v("last_played_series", last_played_series);
    }

    // Series and collections.
    SeriesProgress& GetSeries(SeriesType seriesType);  // daily for Daily, main otherwise
    SeriesProgress& GetPlayingSeries();
    SeriesProgress& GetViewingSeries();
    // Collection SessionManager::PlayingCollection of the playing series, or the series' current
    // collection when that one is completed.
    std::shared_ptr<CollectionProgress> GetCurrentCollectionProgress();
    // Stage number of the next level of that collection.
    int GetCurrentStageId(const CollectionProgress& prog) const;
    // Every collection of the series' content has an entry, and every such entry is completed (entries
    // for collections the content does not have are ignored).
    bool HasCompletedAllStages(SeriesType seriesType);
    // Whether `key` of the series' collection_progress names a collection of the content.
    static bool IsContentCollection(SeriesType seriesType, const std::string& key);
    bool HasCompletedAllMainStages();
    // Number of collections (highest id) of the series: 0, 38, 6.
    static int GetMaxStage(SeriesType seriesType);
    // A brand-new record owns character 1.
    void Init();

    // Keys, gems and stage items.
    bool IsStageHasKey(int stageId) const;
    void AddKey(int stageId);
    void Add3Keys();
    bool IsHas3Keys() const;
    bool UseKey();
    void AddGems(int n);
    bool UseGems(int n);
    bool IsStageHasReward(int stageId) const;
    void AddReward(int stageId);
    bool IsStageHasGift(int stageId) const;
    void AddGift(int stageId);

    // Characters.
    bool HasUnlockedCharacter(int id) const;
    std::vector<int> GetNormalLockedCharacters() const;
    std::vector<int> GetSpecialLockedCharacters() const;
    // -1 when every normal character is owned.
    int GetNextCharacterPrice() const;
    // 2: a new special character; 1: enough gems for the next normal one; 0: neither.
    int HasNewCharacter() const;
    // The id bought (at random among the locked normal ones), 0 without enough gems, -1 when none is locked.
    int UnlockRandomNormalCharacter();
    bool AddSpecialCharacter(int id);
    // The character in use; an id missing from the content falls back to character 1 (logged).
    std::shared_ptr<const CharacterData> GetCurrentCharacter() const;

    // Debug completions (they save).
    void HackComplete(SeriesType seriesType);
    void HackCompleteWithoutPainting(SeriesType seriesType, int collectionid);
    void HackCompleteMain();
    void HackCompleteDaily();

private:
    // Every collection of the series complete; unpaintedId (if any) waits to be painted.
    void FillSeriesComplete(SeriesType seriesType, std::optional<int> unpaintedId);
};

}  // namespace nf
