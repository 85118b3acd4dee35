#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ContentFile.h"
#include "data/OrderedDictionary.h"

namespace nf {

// A content table: the file's rows in file order, and the same rows by their unique key.
template <class Row>
struct KeyedTable {
    std::vector<std::shared_ptr<const Row>> rawData;
    OrderedDictionary<int, std::shared_ptr<const Row>> data;

    // Loads the whole file or raises ContentError (nothing half-loaded is ever returned).
    static KeyedTable Load(const std::string& path, const char* keyField, int Row::*key) {
        KeyedTable table;
        std::size_t index = 0;
        for (auto& row : ContentFile::ReadRows<Row>(path)) {
            ContentFile::AddUnique<Row>(table.data, (*row).*key, row, ContentFile::RowPath(path, index++), keyField);
            table.rawData.push_back(std::move(row));
        }
        return table;
    }
};

}  // namespace nf
