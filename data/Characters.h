#pragma once
#include <memory>
#include <vector>

#include "data/CharacterData.h"
#include "data/OrderedDictionary.h"

namespace nf {

using CharacterDictionary = OrderedDictionary<int, std::shared_ptr<const CharacterData>>;

// The laser characters of "Data/Character.json", loaded on first use (ContentError when the file
// cannot be used) and never changed. Dictionaries enumerate in file order.
class Characters {
public:
    static constexpr const char* FILE_PATH = "Data/Character.json";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* SPECIAL = "special";
    static constexpr int STARTING_CHARACTER_ID = 1;

    static const std::vector<std::shared_ptr<const CharacterData>>& rawData();
    // Rows whose category is exactly "normal" / exactly "special"; every row.
    static const CharacterDictionary& normal();
    static const CharacterDictionary& special();
    static const CharacterDictionary& all();
    static int Count();

    // Forgets the loaded table; the next use loads the file again.
    static void ResetForTests();
};

}  // namespace nf
