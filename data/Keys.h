#pragma once
#include "data/KeyData.h"
#include "data/StaticKeyedTable.h"

namespace nf {

// The stage rows of "Data/Key.json" keyed by stage_id.
class Keys : public StaticKeyedTable<Keys, KeyData> {
public:
    static constexpr const char* FILE_PATH = "Data/Key.json";
    static constexpr const char* KEY_FIELD = "stage_id";
    static constexpr int KeyData::*KEY = &KeyData::stage_id;
};

}  // namespace nf
