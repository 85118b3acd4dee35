/*
 * Loads the stage rows on first access and serves references into that one cached table. If the
 * load throws, the cache stays empty and the next access tries again.
 */
#include "data/Keys.h"

#include <optional>

#include "data/KeyedTable.h"

namespace nf {

namespace {

std::optional<KeyedTable<KeyData>> s_Table;

const KeyedTable<KeyData>& Table() {
    if (!s_Table) s_Table = KeyedTable<KeyData>::Load(Keys::FILE_PATH, "stage_id", &KeyData::stage_id);
    return *s_Table;
}

}  // namespace

const std::vector<std::shared_ptr<const KeyData>>& Keys::rawData() {
    return Table().rawData;
}

const OrderedDictionary<int, std::shared_ptr<const KeyData>>& Keys::data() {
    return Table().data;
}

int Keys::Count() {
    return static_cast<int>(Table().rawData.size());
}

// Destroys the table, so references obtained earlier from rawData() or data() dangle.
void Keys::ResetForTests() {
    s_Table.reset();
}

}  // namespace nf
