#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "data/KeyedTable.h"
#include "data/OrderedDictionary.h"

namespace nf {

// The statics of a content table whose rows are keyed by one int field. `Table` names its file and key:
//   static constexpr const char* FILE_PATH;  static constexpr const char* KEY_FIELD;
//   static constexpr int Row::*KEY;
// The file loads on first use (ContentError when it cannot be used) and is never changed.
template <class Table, class Row>
class StaticKeyedTable {
public:
    static const std::vector<std::shared_ptr<const Row>>& rawData() { return Loaded().rawData; }
    static const OrderedDictionary<int, std::shared_ptr<const Row>>& data() { return Loaded().data; }
    // Number of rows of the file.
    static int Count() { return static_cast<int>(Loaded().rawData.size()); }

    // Forgets the loaded table; the next use loads the file again.
    static void ResetForTests() { s_Table.reset(); }

private:
    static const KeyedTable<Row>& Loaded() {
        if (!s_Table) s_Table = KeyedTable<Row>::Load(Table::FILE_PATH, Table::KEY_FIELD, Table::KEY);
        return *s_Table;
    }

    static inline std::optional<KeyedTable<Row>> s_Table;
};

}  // namespace nf
