/*
 * Loads the gift table on first access and serves every later call from that one copy.
 */
#include "data/Gifts.h"

#include <optional>

#include "data/KeyedTable.h"

namespace nf {

namespace {

std::optional<KeyedTable<GiftData>> s_Table;

const KeyedTable<GiftData>& Table() {
    // If Load throws, s_Table stays empty and the next access tries again.
    if (!s_Table) s_Table = KeyedTable<GiftData>::Load(Gifts::FILE_PATH, "stage_id", &GiftData::stage_id);
    return *s_Table;
}

}  // namespace

const std::vector<std::shared_ptr<const GiftData>>& Gifts::rawData() {
    return Table().rawData;
}

const OrderedDictionary<int, std::shared_ptr<const GiftData>>& Gifts::data() {
    return Table().data;
}

int Gifts::Count() {
    return static_cast<int>(Table().rawData.size());
}

void Gifts::ResetForTests() {
    // References handed out by rawData() and data() dangle after this.
    s_Table.reset();
}

}  // namespace nf
