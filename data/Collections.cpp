/*
 * Loads both collection files together, numbers their stages and serves rows by series and id.
 * Each lookup passes through TableOf and Tables(), so the first one triggers the load. Every
 * series keeps its rows twice, as a list in file order and as a dictionary by id, both sharing the
 * same row objects.
 */
#include "data/Collections.h"

#include <optional>

#include "data/Const.h"
#include "data/ContentFile.h"
#include "data/FunctionHelper.h"
#include "data/SessionManager.h"
#include "engine/core/Log.h"

namespace nf {

namespace {

struct SeriesTable {
    std::vector<std::shared_ptr<const CollectionData>> rows;
    CollectionDictionary byId;
};

struct CollectionTables {
    SeriesTable main;
    SeriesTable daily;
};

std::optional<CollectionTables> s_Tables;

// Numbers one series from stage 1: series, first stage and part ids of each row, in file order. The
// rows' bounds keep the stage numbers within an int.
SeriesTable PrepareData(const std::string& path, SeriesType series) {
    SeriesTable table;
    int stage = 1;
    std::size_t index = 0;
    for (auto& row : ContentFile::ReadRows<CollectionData>(path)) {
        row->series_type = series;
        // Stages run on from row to row: rows of 3 and 4 parts start at stages 1 and 4, and a
        // third row would start at 8.
        row->start_stage_id = stage;
        for (int part = 1; part <= row->parts_count; ++part) row->parts_id.push_back(part);
        ContentFile::AddUnique<CollectionData>(table.byId, row->id, row, ContentFile::RowPath(path, index++), "id");
        stage += row->parts_count;
        // The move comes last because the steps above still read the row.
        table.rows.push_back(std::move(row));
    }
    // GetData relies on this: its final fallback takes the last row of the list.
    if (table.rows.empty()) throw ContentError(path + ": has no collections");
    return table;
}

const CollectionTables& Tables() {
    if (!s_Tables) {
        // Built in a local and stored only when both files have loaded, so a ContentError from
        // either leaves s_Tables empty and the next access starts over.
        CollectionTables tables;
        tables.main = PrepareData(Collections::MAIN_FILE_PATH, SeriesType::Main);
        tables.daily = PrepareData(Collections::DAILY_FILE_PATH, SeriesType::Daily);
        s_Tables = std::move(tables);
    }
    return *s_Tables;
}

const SeriesTable& TableOf(SeriesType seriesType) {
    return seriesType == SeriesType::Daily ? Tables().daily : Tables().main;
}

}  // namespace

const std::vector<std::shared_ptr<const CollectionData>>& Collections::rawData() {
    return Tables().main.rows;
}

const std::vector<std::shared_ptr<const CollectionData>>& Collections::rawDataDailyCollection() {
    return Tables().daily.rows;
}

const CollectionDictionary& Collections::data() {
    return Tables().main.byId;
}

const CollectionDictionary& Collections::dailyCollectionData() {
    return Tables().daily.byId;
}

std::shared_ptr<const CollectionData> Collections::GetData(int collection_id, SeriesType seriesType) {
    // Resolved before TableOf, which would treat Unset as the main series.
    if (seriesType == SeriesType::Unset) seriesType = SessionManager::PlayingSeries;
    const SeriesTable& table = TableOf(seriesType);
    if (auto it = table.byId.find(collection_id); it != table.byId.end()) return it->second;

    Log::Error("Collection Id not exist {}{}", collection_id, SeriesTypeName(seriesType));
    // The series' numeric value picks the entry in NUM_TOTAL_STAGE, and that entry is then tried
    // as a collection id. It may match no row either, hence the second check.
    const int lastId = FunctionHelper::GetIndexOrHighest(Const::NUM_TOTAL_STAGE, static_cast<int>(seriesType), true, 0);
    if (auto it = table.byId.find(lastId); it != table.byId.end()) return it->second;
    return table.rows.back();
}

const CollectionDictionary& Collections::GetCollections(SeriesType seriesType) {
    return TableOf(seriesType).byId;
}

// References returned earlier become invalid here, while rows held by shared_ptr live on.
void Collections::ResetForTests() {
    s_Tables.reset();
}

}  // namespace nf
