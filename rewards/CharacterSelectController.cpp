/*
 * Runs the character screen: it places the character cards, shows the current character's model,
 * and sells a random normal character through a roulette animation. OnActive builds the cards and
 * the list the roulette draws from. An unlock is decided in the user data first; the coroutine
 * then flashes locked cards until it stands on the chosen one, and Refresh updates the price
 * button once the card's reveal calls back. While isAnimating is set, OnKeyBack does not leave the
 * screen.
 */
#include "rewards/CharacterSelectController.h"

#include <algorithm>
#include <string>

#include "data/Characters.h"
#include "data/FunctionHelper.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "rewards/CharacterDisplay.h"
#include "rewards/CharacterSelectButton.h"
#include "rewards/RewardedOffer.h"
#include "services/FirebaseManager.h"
#include "ui/AutoRotate.h"
#include "ui/GemBoard.h"
#include "ui/GemPayout.h"
#include "ui/PopupController.h"
#include "ui/PopupData.h"

namespace nf {

NF_REGISTER_COMPONENT(CharacterSelectController)

namespace {
constexpr const char* kCardNamePrefix = "Card";
}  // namespace

void CharacterSelectController::Fields(FieldVisitor& v) {
    v.Field("characterSelectButtonPrefab", characterSelectButtonPrefab, "Template");
    v.Field("normalGroup", normalGroup);
    v.Field("specialCharacterGroup", specialCharacterGroup);
    v.Field("m_GemBoard", m_GemBoard);
    v.Field("unlockNormalButton", unlockNormalButton);
    v.Field("textUnlockGemCost", textUnlockGemCost);
    v.Field("canvasGroup", canvasGroup);
    v.Field("toggleGroup", toggleGroup);
    v.Field("currentFlashItem", currentFlashItem);
    v.Field("isAnimating", isAnimating);
    v.Field("m_ButtonWatchVideo", m_ButtonWatchVideo);
    v.Field("characterDisplayAutoRotate", characterDisplayAutoRotate);
    v.Field("characterDisplayAnchor", characterDisplayAnchor);
    v.Field("currentCharacterDisplay", currentCharacterDisplay);
    v.Field("backButton", backButton);
}

std::vector<RewardScreen::ButtonAction> CharacterSelectController::ButtonActions() {
    return {{unlockNormalButton, [this] { OnUnlockRandomButton(); }},
            {m_ButtonWatchVideo, [this] { OnGetGemButtonTap(); }},
            {backButton, [this] { OnKeyBack(); }}};
}

void CharacterSelectController::OnActive(std::any data) {
    Controller::OnActive(data);
    // Only normal cards enter normalItemList, so the roulette never flashes a special one.
    if (Transform* group = PlacementParent(normalGroup, "normalGroup"))
        for (const auto& [id, character] : Characters::normal())
            if (CharacterSelectButton* card = AddCard(character, *group)) normalItemList.Add(id, Ref<CharacterSelectButton>(card));
    if (Transform* group = PlacementParent(specialCharacterGroup, "specialCharacterGroup"))
        for (const auto& [id, character] : Characters::special()) AddCard(character, *group);
    Refresh();
    OnChangeCharacter(User::data().current_character_id);
}

// Returns null, after logging, when the template is unset, cannot be instantiated or yields no
// CharacterSelectButton; OnActive then goes on with the other cards.
CharacterSelectButton* CharacterSelectController::AddCard(const std::shared_ptr<const CharacterData>& data, Transform& group) {
    GameObject* placed =
        characterSelectButtonPrefab.empty() ? nullptr : Instantiate(characterSelectButtonPrefab.path, &group, world());
    CharacterSelectButton* card = placed ? placed->GetComponent<CharacterSelectButton>() : nullptr;
    if (!card) {
        Log::Error("CharacterSelectController: cannot place the card {}", characterSelectButtonPrefab.path);
        return nullptr;
    }
    placed->name = kCardNamePrefix + std::to_string(data->id);
    if (card->m_Toggle) card->m_Toggle->SetGroup(toggleGroup.Get());
    card->Setup(data);
    m_Cards.emplace_back(card);
    return card;
}

void CharacterSelectController::OnChangeCharacter(int id) {
    UserData& user = User::data();
    // A locked character leaves both the shown model and the current id as they are.
    if (!user.HasUnlockedCharacter(id)) return;
    if (currentCharacterDisplay) world().Destroy(currentCharacterDisplay.Get());
    currentCharacterDisplay.Reset(characterDisplayAnchor
                                      ? CharacterDisplay::Show(id, *characterDisplayAnchor, characterDisplayAutoRotate.Get())
                                      : nullptr);
    // Set even when no model could be shown. The change is in memory here; User::Save() follows in
    // OnKeyBack or at the end of a roulette.
    user.current_character_id = id;
}

// Brings the unlock button in line with the user data: a price of -1 hides it, any other price
// becomes its label.
void CharacterSelectController::Refresh() {
    if (!unlockNormalButton) return;
    unlockNormalButton->SetInteractable(true);
    const int price = User::data().GetNextCharacterPrice();
    if (price == -1)
        unlockNormalButton->gameObject().SetActive(false);
    else if (textUnlockGemCost)
        textUnlockGemCost->text = std::to_string(price);
}

// A result other than -1 and 0 is the id of the picked character. -1 does nothing and 0 opens the
// not-enough-gems popup.
void CharacterSelectController::OnUnlockRandomButton() {
    const int result = User::data().UnlockRandomNormalCharacter();
    if (result == -1) return;
    if (result == 0) {
        ScreenNavigator::Of(world()).Add(PopupController::POPUP_SCENE_NAME,
                                         PopupData(kNotEnoughGemsText, PopupType::OK, nullptr, nullptr));
        return;
    }
    StartSequence(CoRouletteAnimRandom(result));
    if (m_GemBoard) m_GemBoard->RefreshUI();
    // Stays off until Refresh turns it on again after the reveal, so a second unlock cannot start
    // during the roulette.
    if (unlockNormalButton) unlockNormalButton->SetInteractable(false);
}

// Flashes cards in three phases: random jumps at the fast pace, random jumps with growing pauses,
// then a walk in list order until the card for result comes up. The speeds are waiting times, so a
// larger value means slower flashing. The pick is already settled, and the phases only lead up to
// it.
Sequence CharacterSelectController::CoRouletteAnimRandom(int result) {
    Log::Info("{}", result);
    isAnimating = true;
    if (canvasGroup) canvasGroup->blocksRaycasts = false;

    lockedItemList.clear();
    for (const auto& [id, card] : normalItemList)
        if (card && !card->isUnlocked) lockedItemList.push_back(card);
    FunctionHelper::Shuffle(lockedItemList);

    int bluffCount = Random::Range(kMinBluff, kMaxBluff + 1);
    currentFlashItem = 0;
    const float slowRouletteSpeed = kSlowSpeed;
    float rouletteSpeed = kFastSpeed;
    if (lockedItemList.size() <= 1) {  // one card or none (no normal group): nothing to bluff between
        bluffCount = 0;
        rouletteSpeed = kSlowSpeed;
    } else {
        for (int j = 0; j < bluffCount; ++j) {
            FlashItemRandomly();
            co_await WaitRealtime(rouletteSpeed);
        }
        while (rouletteSpeed < slowRouletteSpeed) {
            rouletteSpeed += 0.1f;
            FlashItemRandomly();
            co_await WaitRealtime(rouletteSpeed);
        }
    }

    // The picked card is among the locked ones (its flag is still clear); without it there is no landing.
    const bool resultListed = std::any_of(lockedItemList.begin(), lockedItemList.end(), [result](const auto& card) {
        return card && card->m_Data && card->m_Data->id == result;
    });
    Ref<CharacterSelectButton> landed;
    // Ends because a wrap restarts at index 0 and the pass from there reaches the result wherever
    // the shuffle put it. With three cards, index 1 and the result at 2, card 1 flashes, the index
    // moves to 2, and card 2 flashes and lands.
    while (resultListed) {
        const Ref<CharacterSelectButton> card = lockedItemList[static_cast<std::size_t>(currentFlashItem)];
        if (card && card->m_Data && card->m_Data->id == result) {
            FlashCurrent();
            co_await WaitRealtime(rouletteSpeed);
            landed = card;
            break;
        }
        FlashItemInOrder();
        co_await WaitRealtime(rouletteSpeed);
    }

    if (landed) {
        const auto& all = Characters::all();
        const auto picked = all.find(result);
        // The callback holds a Ref and tests it, since the screen may be gone by the time the
        // reveal ends.
        landed->OnUnlock(picked != all.end() ? picked->second : nullptr, [screen = Ref<CharacterSelectController>(this)] {
            if (screen) screen->Refresh();
        });
    }
    User::Save();
    isAnimating = false;
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void CharacterSelectController::FlashCurrent() {
    const Ref<CharacterSelectButton>& card = lockedItemList[static_cast<std::size_t>(currentFlashItem)];
    if (card) card->OnRouletteFlash();
}

// Flashes the current card before choosing the next, so on return currentFlashItem names the card
// whose turn comes next.
void CharacterSelectController::FlashItemRandomly() {
    FlashCurrent();
    const int count = static_cast<int>(lockedItemList.size());
    if (count < 2) return;
    if (count == 2) {
        currentFlashItem = 1 - currentFlashItem;
        return;
    }
    // Redraws until the index differs, so the random jumps never flash one card twice in a row.
    // This needs at least two cards, or the loop would not end.
    int next = currentFlashItem;
    while (next == currentFlashItem) next = Random::Range(0, count);
    currentFlashItem = next;
}

void CharacterSelectController::FlashItemInOrder() {
    FlashCurrent();
    // Past the last card the list is reshuffled, so the next pass runs in a new order.
    if (++currentFlashItem >= static_cast<int>(lockedItemList.size())) {
        currentFlashItem = 0;
        FunctionHelper::Shuffle(lockedItemList);
    }
}

void CharacterSelectController::OnGetGemButtonTap() {
    RewardedOffer::Ask(*this, kGemsForVideoText, [this] { GetGift(kVideoGems); });
}

void CharacterSelectController::GetGift(int amount) {
    GemPayout::Pay(amount, m_ButtonWatchVideo ? &m_ButtonWatchVideo->transform() : &transform(), m_GemBoard.Get());
    const UserData& user = User::data();
    // A price of 500 with 420 gems is logged as "Gem need 80"; more gems than the price give a
    // negative number.
    FirebaseManager::LogGameEvent("watch_video", "Gem need " + std::to_string(user.GetNextCharacterPrice() - user.gems));
}

void CharacterSelectController::OnKeyBack() {
    // Leaving is refused mid-roulette, as the coroutine still has the card to unlock and the user
    // data to save.
    if (isAnimating) return;
    User::Save();
    FirebaseManager::LogGameEvent("change_character", "Character " + std::to_string(User::data().current_character_id));
    ScreenNavigator::Of(world()).Load(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME, ShowCollectionSceneData::Empty());
}

}  // namespace nf
