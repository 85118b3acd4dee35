#pragma once
#include <memory>
#include <vector>

#include "data/GiftData.h"
#include "data/OrderedDictionary.h"

namespace nf {

// The stage rows of "Data/Gift.json" keyed by stage_id, loaded on first use (ContentError when the
// file cannot be used) and never changed.
class Gifts {
public:
    static constexpr const char* FILE_PATH = "Data/Gift.json";

    static const std::vector<std::shared_ptr<const GiftData>>& rawData();
    static const OrderedDictionary<int, std::shared_ptr<const GiftData>>& data();
    static int Count();

    static void ResetForTests();
};

}  // namespace nf
