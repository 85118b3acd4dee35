#pragma once
#include <memory>
#include <vector>

#include "data/CharacterPriceData.h"
#include "data/OrderedDictionary.h"

namespace nf {

// The price steps of "Data/CharacterPrice.json", loaded on first use (ContentError when the file
// cannot be used) and never changed.
class CharacterPrices {
public:
    static constexpr const char* FILE_PATH = "Data/CharacterPrice.json";

    static const std::vector<std::shared_ptr<const CharacterPriceData>>& rawData();
    static const OrderedDictionary<int, std::shared_ptr<const CharacterPriceData>>& data();
    // The price of the step whose id is currentCount (normal characters owned); 0 without one.
    static int GetPrice(int currentCount);

    static void ResetForTests();
};

}  // namespace nf
