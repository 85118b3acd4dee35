/*
 * Opens the chest room and the character screen from scenes that have one parent reference
 * removed, then checks the logged error and what still works. PutSceneWithout has to run before
 * Open, since it supplies the scene that Open loads.
 */
#include <algorithm>

#include "data/Characters.h"
#include "engine/core/GameObject.h"
#include "rewards/CharacterSelectButton.h"
#include "rewards/CharacterSelectController.h"
#include "rewards/ChestItem.h"
#include "rewards/KeyManager.h"
#include "rewards/OpenChestController.h"
#include "tests/rewards/RewardsFixture.h"

namespace nf::test {
namespace {

// A reward screen whose content lacks the parent of what it places: the missing reference is logged
// by name, nothing lands outside the screen, and the rest of the screen works.
class PlacementParentTest : public RewardsFixture {
protected:
    // Matches a whole logged message, not a part of it, so the expected texts below must change
    // together with the wording in the controllers.
    bool ErrorLogged(const std::string& text) {
        const std::vector<std::string> errors = ErrorsLogged();
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    }
};

TEST_F(PlacementParentTest, AChestRoomWithoutItsGridPlacesNoChestButKeepsItsTopPrize) {
    PutSceneWithout("OpenChest", "OpenChestController", "m_ChestParent");
    User::data().keys = 3;
    Open(OpenChestController::OPENCHEST_SCENE_NAME);
    ASSERT_TRUE(OpenChestController::instance);
    EXPECT_TRUE(ErrorLogged("OpenChestController: no m_ChestParent: what goes under it is not placed"));
    EXPECT_TRUE(world().FindObjectsOfType<ChestItem>(true).empty());
    // The top prize is still a special character's id although no chest was placed, so it does not
    // depend on the chest objects. KeyManager must receive the same id.
    const int topPrize = OpenChestController::instance->topPrizeId();
    EXPECT_TRUE(Characters::special().ContainsKey(topPrize)) << topPrize;
    ASSERT_TRUE(KeyManager::instance);
    EXPECT_EQ(KeyManager::instance->topPrize, topPrize);
    EXPECT_FALSE(OpenChestController::instance->m_TopPrizeCharacterParent->children().empty());
}

TEST_F(PlacementParentTest, ACharacterScreenWithoutItsNormalGroupStillUnlocks) {
    PutSceneWithout("CharacterSelect", "CharacterSelectController", "normalGroup");
    UserData& user = User::data();
    user.gems = 5000;
    Open(CharacterSelectController::CHARACTERSELECT_SCENE_NAME);
    CharacterSelectController* screen = CharacterSelectController::instance.Get();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(ErrorLogged("CharacterSelectController: no normalGroup: what goes under it is not placed"));
    EXPECT_EQ(world().FindObjectsOfType<CharacterSelectButton>(true).size(), static_cast<std::size_t>(Characters::special().Count()))
        << "only the special cards, in their own group";

    // The count and the price are read before the tap, because the purchase adds a character and
    // the next price may differ.
    const std::size_t unlocked = user.unlocked_characters.size();
    const int price = user.GetNextCharacterPrice();
    Tap("Unlock");
    EXPECT_EQ(user.gems, 5000 - price);
    // Allows at most 60 frames for the roulette to end, so a stuck animation fails the check below
    // instead of hanging the test.
    for (int frame = 0; frame < 60 && screen->isAnimating; ++frame) Frames(1);
    EXPECT_FALSE(screen->isAnimating) << "no card to flash: the roulette ends at once";
    // The unlocked character comes from the user data and not from a card, so the purchase
    // completes and is stored even with no normal card on screen.
    EXPECT_EQ(user.unlocked_characters.size(), unlocked + 1);
    EXPECT_EQ(Stored()["gems"], 5000 - price);
}

}  // namespace
}  // namespace nf::test
