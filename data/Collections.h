#pragma once
#include <memory>
#include <vector>

#include "data/CollectionData.h"
#include "data/OrderedDictionary.h"
#include "data/SeriesType.h"

namespace nf {

using CollectionDictionary = OrderedDictionary<int, std::shared_ptr<const CollectionData>>;

// The collections of both series ("Data/Collection.json" for the main series, then
// "Data/DailyCollection.json"), loaded together on first use and numbered per series: each row gets
// its series, its first global stage number (each series starts at stage 1) and part ids 1..parts_count.
// A file that cannot be used, or has no rows, raises ContentError. Never changed after loading.
class Collections {
public:
    static constexpr const char* MAIN_FILE_PATH = "Data/Collection.json";
    static constexpr const char* DAILY_FILE_PATH = "Data/DailyCollection.json";

    static const std::vector<std::shared_ptr<const CollectionData>>& rawData();
    static const std::vector<std::shared_ptr<const CollectionData>>& rawDataDailyCollection();
    static const CollectionDictionary& data();
    static const CollectionDictionary& dailyCollectionData();

    // The row of that id in the series (Unset: the playing series). A miss logs
    // "Collection Id not exist <id><series name>" and returns the series' last collection
    // (the row with id Const::NUM_TOTAL_STAGE[series], or the file's last row without one).
    static std::shared_ptr<const CollectionData> GetData(int collection_id, SeriesType seriesType);
    // The daily table for Daily, the main table otherwise.
    static const CollectionDictionary& GetCollections(SeriesType seriesType);

    static void ResetForTests();
};

}  // namespace nf
