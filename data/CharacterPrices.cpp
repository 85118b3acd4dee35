#include "data/CharacterPrices.h"

#include <optional>

#include "data/KeyedTable.h"

namespace nf {

namespace {

std::optional<KeyedTable<CharacterPriceData>> s_Table;

const KeyedTable<CharacterPriceData>& Table() {
    if (!s_Table)
        s_Table = KeyedTable<CharacterPriceData>::Load(CharacterPrices::FILE_PATH, "id", &CharacterPriceData::id);
    return *s_Table;
}

}  // namespace

const std::vector<std::shared_ptr<const CharacterPriceData>>& CharacterPrices::rawData() {
    return Table().rawData;
}

const OrderedDictionary<int, std::shared_ptr<const CharacterPriceData>>& CharacterPrices::data() {
    return Table().data;
}

int CharacterPrices::GetPrice(int currentCount) {
    auto it = Table().data.find(currentCount);
    return it == Table().data.end() ? 0 : it->second->price;
}

void CharacterPrices::ResetForTests() {
    s_Table.reset();
}

}  // namespace nf
