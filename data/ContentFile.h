#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentError.h"
#include "data/JsonFieldReader.h"
#include "data/OrderedDictionary.h"

namespace nf {

// Reading of the game's content files: each is a JSON array of objects, one row per element, fields
// matched by name. Anything that keeps a file from being used raises ContentError naming the file,
// the row and the field.
class ContentFile {
public:
    // The parsed text at `path` (a resource path), which must be a JSON array / a JSON object.
    static Json LoadArray(const std::string& path);
    static Json LoadObject(const std::string& path);
    // A reader error handler that raises ContentError("<path>: <problem>").
    static JsonFieldReader::ErrorHandler RaiseErrors();
    // "Data/Key.json [3]": the JSON path of row `index` (from 0) of a file.
    static std::string RowPath(const std::string& path, std::size_t index);

    // Checks a row's integer fields against the ranges the game can hold. Rows declare
    // `template <class B> void Bounds(B&) const` and call `b("name", field, min, max)` for each bounded field.
    class BoundsCheck {
    public:
        explicit BoundsCheck(std::string rowPath) : m_RowPath(std::move(rowPath)) {}
        // Raises ContentError("<file> [row].<field>: <value> is outside <min>..<max>").
        void operator()(const char* field, int value, int min, int max) const;

    private:
        std::string m_RowPath;
    };

    // Every row of the file, in file order; a row with a value outside its bounds raises ContentError.
    template <ReadableRecord Row>
    static std::vector<std::shared_ptr<Row>> ReadRows(const std::string& path) {
        const Json rows = LoadArray(path);
        std::vector<std::shared_ptr<Row>> out;
        out.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].is_object())
                throw ContentError(RowPath(path, i) + ": " + JsonFieldReader::Expected("an object", rows[i]));
            auto row = std::make_shared<Row>();
            JsonFieldReader reader(rows[i], RowPath(path, i), RaiseErrors());
            row->Fields(reader);
            if constexpr (requires(const Row& r, BoundsCheck& check) { r.Bounds(check); }) {
                BoundsCheck check(RowPath(path, i));
                row->Bounds(check);
            }
            out.push_back(std::move(row));
        }
        return out;
    }

    // Adds a row under its key; a second row with the same key raises ContentError.
    template <class Row>
    static void AddUnique(OrderedDictionary<int, std::shared_ptr<const Row>>& dictionary, int key,
                          std::shared_ptr<const Row> row, const std::string& rowPath, const char* keyField) {
        if (!dictionary.Add(key, std::move(row)))
            throw ContentError(rowPath + "." + keyField + ": duplicate key " + std::to_string(key));
    }
};

}  // namespace nf
