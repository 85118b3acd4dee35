/*
 * Implements the rules for changing and querying one in-memory progress record, working directly
 * on its id lists and counters. Stage pickups and character ownership are plain id lists searched
 * linearly, so "still available" or "locked" is derived each time from an id's absence rather than
 * stored. Series queries pick the daily or main progress, with SessionManager's static fields
 * deciding which one counts as playing or viewing. Buying a character chains these parts: locked
 * ids give the owned count, that count gives the price, and the price is checked against the gems.
 * Ordinary changes stay in memory until User::Save() runs; the Hack functions rebuild a whole
 * series and then save.
 */
#include "data/UserData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <system_error>

#include "data/CharacterPrices.h"
#include "data/Characters.h"
#include "data/Collections.h"
#include "data/Const.h"
#include "data/FunctionHelper.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace nf {

namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

void AddUnique(std::vector<int>& list, int id) {
    if (!Contains(list, id)) list.push_back(id);
}

// Ids come back in the table's iteration order. Owned ids that the table does not hold have no
// effect, so one owned list serves both the normal and the special table.
std::vector<int> LockedIds(const CharacterDictionary& table, const std::vector<int>& owned) {
    std::vector<int> locked;
    for (const auto& [id, row] : table)
        if (!Contains(owned, id)) locked.push_back(id);
    return locked;
}

}  // namespace

// Starting in the past means a fresh record's opening time has already gone by.
UserData::UserData() : nextDailyOpenTime(LocalClock::Now() - std::chrono::days(2)) {}

SeriesProgress& UserData::GetSeries(SeriesType seriesType) {
    return seriesType == SeriesType::Daily ? daily_series_progress : main_series_progress;
}

SeriesProgress& UserData::GetPlayingSeries() {
    return GetSeries(SessionManager::PlayingSeries);
}

SeriesProgress& UserData::GetViewingSeries() {
    return GetSeries(SessionManager::ViewingSeries);
}

// The completion check moves play on from a finished collection to the series' own current one
// without changing SessionManager.
std::shared_ptr<CollectionProgress> UserData::GetCurrentCollectionProgress() {
    SeriesProgress& series = GetPlayingSeries();
    auto playing = series.GetCollection(SessionManager::PlayingCollection);
    return playing->HasCompleted() ? series.GetCurrentCollectionProg() : playing;
}

// Obtained parts count as stages already passed: a start of 10 with 3 parts obtained gives 13, the
// stage of the fourth part.
int UserData::GetCurrentStageId(const CollectionProgress& prog) const {
    return prog.Data()->start_stage_id + prog.GetObtainedPartCount();
}

// One incomplete entry settles the answer at once. The count catches collections with no entry
// yet: with 6 in the content and 5 completed entries, 5 >= 6 is false.
bool UserData::HasCompletedAllStages(SeriesType seriesType) {
    const SeriesProgress& series = GetSeries(seriesType);
    std::size_t known = 0;
    for (const auto& [key, entry] : series.collection_progress) {
        if (!IsContentCollection(seriesType, key)) continue;
        if (!entry->HasCompleted()) return false;
        ++known;
    }
    return known >= Collections::GetCollections(seriesType).size();
}

// The key must be exactly the decimal text of an id. "7x" leaves unread characters and "07" does
// not survive the round trip through std::to_string; accepting it beside "7" would count one
// collection twice in HasCompletedAllStages.
bool UserData::IsContentCollection(SeriesType seriesType, const std::string& key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    return error == std::errc() && end == key.data() + key.size() && std::to_string(id) == key &&
           Collections::GetCollections(seriesType).ContainsKey(id);
}

bool UserData::HasCompletedAllMainStages() {
    return HasCompletedAllStages(SeriesType::Main);
}

int UserData::GetMaxStage(SeriesType seriesType) {
    return FunctionHelper::GetIndexOrHighest(Const::NUM_TOTAL_STAGE, static_cast<int>(seriesType), true, 0);
}

// An existing list is left untouched, so calling this on a record that already owns characters
// adds nothing.
void UserData::Init() {
    if (unlocked_characters.empty()) unlocked_characters.push_back(Characters::STARTING_CHARACTER_ID);
}

// True means the stage's key has not been collected yet; whether the stage offers one is not
// checked here.
bool UserData::IsStageHasKey(int stageId) const {
    return !Contains(obtained_keys, stageId);
}

// The limit is tested before the stage is recorded, so with 3 keys held the stage stays
// uncollected and its key can still be picked up after one is spent.
void UserData::AddKey(int stageId) {
    if (keys > 2) return;
    if (Contains(obtained_keys, stageId)) {
        Log::Error("Already collected this stage's key");
        return;
    }
    keys += 1;
    obtained_keys.push_back(stageId);
}

// Works from zero only: a player holding 1 or 2 keys keeps that number.
void UserData::Add3Keys() {
    if (keys == 0) keys = 3;
}

bool UserData::IsHas3Keys() const {
    return keys == 3;
}

// obtained_keys is left alone, so spending a key does not make its stage's key collectable again.
bool UserData::UseKey() {
    if (keys <= 0) return false;
    keys -= 1;
    return true;
}

void UserData::AddGems(int n) {
    gems += n;
}

// All or nothing: with 50 gems, a cost of 60 returns false and leaves 50, while a cost of 50
// succeeds and leaves 0.
bool UserData::UseGems(int n) {
    if (gems < n) return false;
    gems -= n;
    return true;
}

bool UserData::IsStageHasReward(int stageId) const {
    return !Contains(obtained_stage_reward, stageId);
}

void UserData::AddReward(int stageId) {
    AddUnique(obtained_stage_reward, stageId);
}

bool UserData::IsStageHasGift(int stageId) const {
    return !Contains(obtained_misterious_gift, stageId);
}

void UserData::AddGift(int stageId) {
    AddUnique(obtained_misterious_gift, stageId);
}

bool UserData::HasUnlockedCharacter(int id) const {
    return Contains(unlocked_characters, id);
}

std::vector<int> UserData::GetNormalLockedCharacters() const {
    return LockedIds(Characters::normal(), unlocked_characters);
}

std::vector<int> UserData::GetSpecialLockedCharacters() const {
    return LockedIds(Characters::special(), unlocked_characters);
}

// Only normal characters raise the price, since the owned count comes from the normal table: 10
// rows with 7 locked asks for the price at 3, however many special ones are owned.
int UserData::GetNextCharacterPrice() const {
    const auto locked = GetNormalLockedCharacters();
    if (locked.empty()) return -1;
    const int owned = Characters::normal().Count() - static_cast<int>(locked.size());
    return CharacterPrices::GetPrice(owned);
}

int UserData::HasNewCharacter() const {
    if (hasNewSpecialCharacter) return 2;
    const int price = GetNextCharacterPrice();
    // Must come before the gem comparison, because any balance of zero or more would pass against
    // -1.
    if (price == -1) return 0;
    return gems >= price ? 1 : 0;
}

int UserData::UnlockRandomNormalCharacter() {
    const auto locked = GetNormalLockedCharacters();
    if (locked.empty()) return -1;
    // Read before the new id is added, as the purchase itself raises the owned count and so
    // changes the next price.
    const int price = GetNextCharacterPrice();
    if (gems < price) return 0;
    const int id = locked[static_cast<std::size_t>(Random::Range(0, static_cast<int>(locked.size())))];
    gems -= price;
    unlocked_characters.push_back(id);
    return id;
}

// An already owned id leaves the new-character flag as it was, so a repeated award does not
// announce itself again.
bool UserData::AddSpecialCharacter(int id) {
    if (HasUnlockedCharacter(id)) return false;
    unlocked_characters.push_back(id);
    hasNewSpecialCharacter = true;
    return true;
}

// The stored id is not corrected on fallback, so the error is logged on each call while it stays
// unknown. The content must hold the starting character, or at() throws.
std::shared_ptr<const CharacterData> UserData::GetCurrentCharacter() const {
    const auto& all = Characters::all();
    if (auto it = all.find(current_character_id); it != all.end()) return it->second;
    Log::Error("Current character id not exist {}, using character {}",
               current_character_id, Characters::STARTING_CHARACTER_ID);
    return all.at(Characters::STARTING_CHARACTER_ID);
}

void UserData::FillSeriesComplete(SeriesType seriesType, std::optional<int> unpaintedId) {
    const SeriesType series = seriesType == SeriesType::Daily ? SeriesType::Daily : SeriesType::Main;
    const auto& table = Collections::GetCollections(series);
    if (series == SeriesType::Daily) available_daily_collection = table.Count();
    SeriesProgress& progress = GetSeries(series);
    // Old entries are dropped rather than updated; a shared pointer taken earlier then refers to
    // an entry no longer in the record.
    progress.collection_progress.Clear();
    for (const auto& [id, row] : table) {
        auto entry = std::make_shared<CollectionProgress>(id, series);
        // Part numbers start at 1, so a parts_count of 4 yields 1, 2, 3, 4.
        for (int part = 1; part <= row->parts_count; ++part) entry->obtained_parts.push_back(part);
        // An empty optional differs from every id, so without an unpaintedId each collection is
        // marked painted.
        entry->is_paint_complete = id != unpaintedId;
        progress.collection_progress.Add(std::to_string(id), std::move(entry));
    }
}

void UserData::HackComplete(SeriesType seriesType) {
    FillSeriesComplete(seriesType, std::nullopt);
    User::Save();
}

// The chosen collection also becomes the series' current one, set before the save so that both
// changes are stored together.
void UserData::HackCompleteWithoutPainting(SeriesType seriesType, int collectionid) {
    FillSeriesComplete(seriesType, collectionid);
    GetSeries(seriesType).current_collection_id = collectionid;
    User::Save();
}

void UserData::HackCompleteMain() {
    HackComplete(SeriesType::Main);
}

void UserData::HackCompleteDaily() {
    HackComplete(SeriesType::Daily);
}

}  // namespace nf
