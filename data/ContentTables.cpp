/*
 * Touches the settings and each table in turn, dropping the results, because first use is what
 * loads them.
 */
#include "data/ContentTables.h"

#include "data/CharacterPrices.h"
#include "data/Characters.h"
#include "data/Collections.h"
#include "data/Const.h"
#include "data/ContentError.h"
#include "data/Gifts.h"
#include "data/Keys.h"

namespace nf {

std::optional<std::string> ContentTables::LoadAll() {
    try {
        Const::Settings();
        Characters::all();
        CharacterPrices::Count();
        Collections::data();
        Collections::dailyCollectionData();
        Gifts::Count();
        Keys::Count();
    } catch (const ContentError& e) {
        // The first failure ends the run; tables loaded before it stay loaded. Exceptions of other
        // types pass through to the caller.
        return e.what();
    }
    return std::nullopt;
}

void ContentTables::ResetForTests() {
    Const::ResetForTests();
    Characters::ResetForTests();
    CharacterPrices::ResetForTests();
    Collections::ResetForTests();
    Gifts::ResetForTests();
    Keys::ResetForTests();
}

}  // namespace nf
