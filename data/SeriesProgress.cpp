/*
 * Finds the progress entry of a collection and picks the one to continue with. Looking up an id
 * adds its entry when missing, so even the query for the current collection can grow the
 * dictionary.
 */
#include "data/SeriesProgress.h"

#include "data/UserData.h"

namespace nf {

std::shared_ptr<CollectionProgress> SeriesProgress::GetCollection(int id) {
    // With a last collection of 20, id 25 yields the entry "20"; low ids are not clamped.
    const int maxStage = UserData::GetMaxStage(type);
    if (id > maxStage) id = maxStage;
    const std::string key = std::to_string(id);
    if (auto it = collection_progress.find(key); it != collection_progress.end()) return it->second;
    auto entry = std::make_shared<CollectionProgress>(id, type);
    collection_progress.Add(key, entry);
    return entry;
}

std::shared_ptr<CollectionProgress> SeriesProgress::GetCurrentCollectionProg() {
    auto current = GetCollection(current_collection_id);
    if (!current->HasCompleted()) return current;
    const int maxStage = UserData::GetMaxStage(type);
    for (int id = 1; id <= maxStage; ++id) {
        auto candidate = GetCollection(id);
        if (!candidate->HasCompleted()) return candidate;
    }
    return GetCollection(maxStage);
}

}  // namespace nf
