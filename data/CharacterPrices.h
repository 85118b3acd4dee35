#pragma once
#include "data/CharacterPriceData.h"
#include "data/StaticKeyedTable.h"

namespace nf {

// The price steps of "Data/CharacterPrice.json" keyed by id.
class CharacterPrices : public StaticKeyedTable<CharacterPrices, CharacterPriceData> {
public:
    static constexpr const char* FILE_PATH = "Data/CharacterPrice.json";
    static constexpr const char* KEY_FIELD = "id";
    static constexpr int CharacterPriceData::*KEY = &CharacterPriceData::id;

    // The price of the step whose id is currentCount (normal characters owned); 0 without one.
    static int GetPrice(int currentCount);
};

}  // namespace nf
