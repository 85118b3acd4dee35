/*
 * Decides what the chests hold and whether a value means gems, reading the player's keys and
 * locked special characters from the user data.
 */
#include "rewards/GameLogic.h"

#include "data/FunctionHelper.h"
#include "data/User.h"
#include "engine/core/Random.h"

namespace nf {

bool GameLogic::IsGemPrize(int value) { return value == 25 || value == 50 || value == 100; }

std::vector<int> GameLogic::Generate9Chests() {
    std::vector<int> chests{25, 25, 25, 25, 50, 50, 50, 100};
    const std::vector<int> locked = User::data().GetSpecialLockedCharacters();
    // The empty case must be split off, because there would be no valid index to draw.
    if (locked.empty())
        chests.push_back(kGemTopPrize);
    else
        chests.push_back(locked[static_cast<std::size_t>(Random::Range(0, static_cast<int>(locked.size())))]);
    // The top prize was appended last, so without shuffling it would always be in the ninth chest.
    FunctionHelper::Shuffle(chests);
    return chests;
}

bool GameLogic::CheckEnoughKeys() { return User::data().keys == 3; }

}  // namespace nf
