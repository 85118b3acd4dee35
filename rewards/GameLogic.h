#pragma once
#include <vector>

namespace nf {

// The chest room's rules, without state. A prize value of 25, 50 or 100 is that many gems; any other
// value is the id of a special character (so no special character may have one of those ids).
class GameLogic {
public:
    static constexpr int kChestCount = 9;
    // The gem value standing for the top prize when no special character is left to win.
    static constexpr int kGemTopPrize = 100;

    static bool IsGemPrize(int value);
    // 25 four times, 50 three times, 100 once, then one of the special characters still locked (or
    // 100 when none is), shuffled: 350 gems and a character, or 450 gems.
    static std::vector<int> Generate9Chests();
    // The player holds exactly three keys.
    static bool CheckEnoughKeys();
};

}  // namespace nf
