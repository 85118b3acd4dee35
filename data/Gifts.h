#pragma once
#include "data/GiftData.h"
#include "data/StaticKeyedTable.h"

namespace nf {

// The stage rows of "Data/Gift.json" keyed by stage_id.
class Gifts : public StaticKeyedTable<Gifts, GiftData> {
public:
    static constexpr const char* FILE_PATH = "Data/Gift.json";
    static constexpr const char* KEY_FIELD = "stage_id";
    static constexpr int GiftData::*KEY = &GiftData::stage_id;
};

}  // namespace nf
