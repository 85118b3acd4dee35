/*
 * Reads the character file once and sorts its rows into dictionaries by category. Every accessor
 * goes through Tables(), so whichever is called first triggers the load. The accessors return
 * references into s_Tables, which stay valid until ResetForTests.
 */
#include "data/Characters.h"

#include <optional>

#include "data/KeyedTable.h"

namespace nf {

namespace {

struct CharacterTables {
    KeyedTable<CharacterData> file;  // rawData, and every row by id (`all`)
    CharacterDictionary normal;
    CharacterDictionary special;
};

std::optional<CharacterTables> s_Tables;

// The dictionaries share the row objects with the file table. A row with any other category is in
// neither `normal` nor `special`, but still appears in rawData and `all` and counts in Count().
CharacterTables LoadTables() {
    CharacterTables tables;
    tables.file = KeyedTable<CharacterData>::Load(Characters::FILE_PATH, "id", &CharacterData::id);
    for (const auto& row : tables.file.rawData) {
        if (row->category == Characters::NORMAL)
            tables.normal.Add(row->id, row);
        else if (row->category == Characters::SPECIAL)
            tables.special.Add(row->id, row);
    }
    // Every progress record starts with this character; the game cannot run without it.
    if (!tables.file.data.ContainsKey(Characters::STARTING_CHARACTER_ID))
        throw ContentError(std::string(Characters::FILE_PATH) + ": no row with id " +
                           std::to_string(Characters::STARTING_CHARACTER_ID) + " (the starting character)");
    return tables;
}

const CharacterTables& Tables() {
    // When LoadTables throws, s_Tables stays empty and the next access tries the file again.
    if (!s_Tables) s_Tables = LoadTables();
    return *s_Tables;
}

}  // namespace

const std::vector<std::shared_ptr<const CharacterData>>& Characters::rawData() {
    return Tables().file.rawData;
}

const CharacterDictionary& Characters::normal() {
    return Tables().normal;
}

const CharacterDictionary& Characters::special() {
    return Tables().special;
}

const CharacterDictionary& Characters::all() {
    return Tables().file.data;
}

int Characters::Count() {
    return static_cast<int>(Tables().file.rawData.size());
}

void Characters::ResetForTests() {
    s_Tables.reset();
}

}  // namespace nf
