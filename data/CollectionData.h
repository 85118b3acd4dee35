#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/SawMaterialType.h"
#include "data/SeriesType.h"
#include "engine/locale/LocalText.h"

namespace nf {

struct SawMaterialData;

// One collection (a model assembled from parts; one level per part) of "Data/Collection.json" or
// "Data/DailyCollection.json". parts_id, series_type and start_stage_id are set when the table loads.
struct CollectionData {
    int id = 0;  // number within its series, from 1
    std::string name;
    int parts_count = 0;
    std::vector<int> parts_id;
    SeriesType series_type = SeriesType::Unset;
    int start_stage_id = 0;  // global stage number of the first part within the series
    std::string material;    // label only
    SawMaterialType material_id = SawMaterialType::wood;

    CollectionData() = default;
    explicit CollectionData(int id_) : id(id_) {}

    // The saw material set of this collection's material from the reference manager (clamped into its
    // list with an error line); null when there is no reference manager.
    std::shared_ptr<const SawMaterialData> GetSawMaterialData() const;
    // The toy's name as the player reads it: "toy.main.<id>" or "toy.daily.<id>" of the catalogue (the
    // table's `name` is the English one, kept for logs and analytics).
    LocalText NameText() const;

    // Bounds of the file's values. Ids are unique, so a series holds at most MAX_ID × MAX_PARTS stages.
    static constexpr int MAX_ID = 9999;
    static constexpr int MAX_PARTS = 100;
    template <class B>
    void Bounds(B& b) const {
        b("id", id, 1, MAX_ID);
        b("parts_count", parts_count, 1, MAX_PARTS);
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("parts_count", parts_count);
        v("parts_id", parts_id);
        v("series_type", series_type);
        v("start_stage_id", start_stage_id);
        v("material", material);
        v("material_id", material_id);
    }
};

}  // namespace nf
