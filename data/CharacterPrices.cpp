/*
 * Finds a price step by exact id; gaps are not filled from neighbours.
 */
#include "data/CharacterPrices.h"

namespace nf {

int CharacterPrices::GetPrice(int currentCount) {
    const auto& steps = data();
    auto it = steps.find(currentCount);
    return it == steps.end() ? 0 : it->second->price;
}

}  // namespace nf
