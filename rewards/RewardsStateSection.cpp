/*
 * Describes the live reward screens as JSON for the automation driver. Register hands Describe to
 * the world's DriverState, and each call to Describe then looks at the screens' static `instance`
 * handles and adds an entry for each one that is set. State is read afresh at each call and
 * nothing is changed or cached here. Screens do not exclude one another: two live ones give two
 * entries.
 */
#include "rewards/RewardsStateSection.h"

#include "data/Characters.h"
#include "data/User.h"
#include "engine/host/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "rewards/BonusController.h"
#include "rewards/CharacterSelectButton.h"
#include "rewards/CharacterSelectController.h"
#include "rewards/ChestItem.h"
#include "rewards/KeyManager.h"
#include "rewards/MysteriousGiftController.h"
#include "rewards/OpenChestController.h"

namespace nf {

namespace {

// Asks for activity in the hierarchy, so an object that is active itself under a hidden parent
// counts as not shown, and so does a missing one.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

nlohmann::json ChestRoom(const OpenChestController& room) {
    nlohmann::json chests = nlohmann::json::array();
    // Without the parent the chest list stays an empty array and the rest of the room is still
    // reported.
    if (room.m_ChestParent)
        for (const Transform* child : room.m_ChestParent->children())
            if (const auto* chest = child->gameObject().GetComponent<ChestItem>())
                chests.push_back({{"value", chest->data()}, {"open", chest->isOpen()}, {"name", child->gameObject().name}});
    nlohmann::json state = {{"chests", chests}, {"topPrize", room.topPrizeId()}};
    // With no live KeyManager, keyUsed, keysShown and buttons are absent from the answer rather
    // than zero or false.
    if (const KeyManager* keys = KeyManager::instance.Get()) {
        int shown = 0;
        for (const Ref<GameObject>& key : keys->m_Keys) shown += Shown(key) ? 1 : 0;
        state["keyUsed"] = keys->keyUsed();
        // The board decides first: with three icons shown but the board hidden, the answer is 0.
        state["keysShown"] = Shown(keys->m_KeyBoard) ? shown : 0;
        state["buttons"] = {{"getKeys", Shown(keys->m_GetKeyButton)},
                            {"skip", Shown(keys->m_SkipButton)},
                            {"next", Shown(keys->m_NextButton)}};
    }
    return state;
}

nlohmann::json CharacterScreen(const CharacterSelectController& screen) {
    const UserData& user = User::data();
    nlohmann::json cards = nlohmann::json::array();
    for (const Ref<CharacterSelectButton>& card : screen.cards()) {
        // A card without data has no id to report and is left out, so the list can be shorter than
        // the screen's own.
        if (!card || !card->m_Data) continue;
        cards.push_back({{"id", card->m_Data->id},
                         {"special", card->m_Data->category == Characters::SPECIAL},
                         {"locked", !card->isUnlocked},
                         {"current", user.current_character_id == card->m_Data->id},
                         {"name", card->gameObject().name}});
    }
    // A price of -1 means there is no next character to buy and is reported as null, so a reader
    // cannot take it for an amount.
    const int price = user.GetNextCharacterPrice();
    return {{"cards", cards},
            {"isAnimating", screen.isAnimating},
            {"price", price == -1 ? nlohmann::json(nullptr) : nlohmann::json(price)},
            {"currentFlashItem", screen.currentFlashItem}};
}

}  // namespace

void RewardsStateSection::Register(World& world) {
    DriverState& sections = DriverState::Of(world);
    // Every RewardScreen registers on waking, so all but the first in a world return here.
    if (sections.HasProvider(kName)) return;
    sections.RegisterProvider(kName, &RewardsStateSection::Describe);
}

std::optional<nlohmann::json> RewardsStateSection::Describe() {
    nlohmann::json state = nlohmann::json::object();
    if (const OpenChestController* room = OpenChestController::instance.Get())
        state[OpenChestController::OPENCHEST_SCENE_NAME] = ChestRoom(*room);
    if (const CharacterSelectController* screen = CharacterSelectController::instance.Get())
        state[CharacterSelectController::CHARACTERSELECT_SCENE_NAME] = CharacterScreen(*screen);
    if (const MysteriousGiftController* gift = MysteriousGiftController::instance.Get())
        state[MysteriousGiftController::MYSTERIOUSGIFT_SCENE_NAME] = {{"safeOpen", gift->isOpened()},
                                                                      {"skipShown", Shown(gift->SkipButton)}};
    if (const BonusController* bonus = BonusController::instance.Get())
        state[BonusController::BONUS_SCENE_NAME] = {{"skipShown", Shown(bonus->SkipButton)}};
    // The state starts as an empty object, so it is still empty when no screen added an entry;
    // nullopt then leaves the section out.
    if (state.empty()) return std::nullopt;
    return state;
}

}  // namespace nf
