#pragma once
#include <memory>
#include <string>

#include "data/CollectionProgress.h"
#include "data/OrderedDictionary.h"
#include "data/SeriesType.h"

namespace nf {

using CollectionProgressDictionary = OrderedDictionary<std::string, std::shared_ptr<CollectionProgress>>;

// Progress of one series: the collection last played and one entry per collection touched, keyed by
// the id as decimal text, in creation order.
class SeriesProgress {
public:
    SeriesType type = SeriesType::Unset;
    int current_collection_id = 1;
    CollectionProgressDictionary collection_progress;

    SeriesProgress() = default;
    explicit SeriesProgress(SeriesType series) : type(series) {}

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("current_collection_id", current_collection_id);
        v("collection_progress", collection_progress);
    }

    // The entry of that collection (id clamped down to the series' last collection), created when
    // missing. Never empty.
    std::shared_ptr<CollectionProgress> GetCollection(int id);
    // The current collection unless completed; else the lowest collection not completed; else the last.
    std::shared_ptr<CollectionProgress> GetCurrentCollectionProg();
};

}  // namespace nf
