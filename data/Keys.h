#pragma once
#include <memory>
#include <vector>

#include "data/KeyData.h"
#include "data/OrderedDictionary.h"

namespace nf {

// The stage rows of "Data/Key.json" keyed by stage_id, loaded on first use (ContentError when the
// file cannot be used) and never changed.
class Keys {
public:
    static constexpr const char* FILE_PATH = "Data/Key.json";

    static const std::vector<std::shared_ptr<const KeyData>>& rawData();
    static const OrderedDictionary<int, std::shared_ptr<const KeyData>>& data();
    static int Count();

    static void ResetForTests();
};

}  // namespace nf
