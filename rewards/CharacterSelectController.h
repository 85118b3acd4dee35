#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterData.h"
#include "data/OrderedDictionary.h"
#include "data/SceneNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "rewards/RewardScreen.h"

namespace nf {

class AutoRotate;
class Button;
class CanvasGroup;
class CharacterSelectButton;
class GameObject;
class GemBoard;
class Text;
class ToggleGroup;
class Transform;

// The character screen ("CharacterSelect"): one card per character in a normal and a special group,
// the current character spinning, an unlock button priced for the next normal character and a button
// offering 100 gems for a video. Unlocking takes the price and picks the character at once; the
// roulette then flashes the locked cards in real time, lands on the picked one and flips it (no input
// meanwhile). The back key (or the back button) saves and returns to the hub, except during a roulette.
class CharacterSelectController final : public RewardScreen {
    NF_COMPONENT(CharacterSelectController)
public:
    static constexpr const char* CHARACTERSELECT_SCENE_NAME = SceneNames::CharacterSelect;
    static constexpr const char* kNotEnoughGemsText = "popup.notEnoughGems";
    static constexpr const char* kGemsForVideoText = "popup.gemsForVideo";
    static constexpr int kVideoGems = 100;
    static constexpr int kMinBluff = 7;
    static constexpr int kMaxBluff = 14;
    static constexpr float kFastSpeed = 0.1f;
    static constexpr float kSlowSpeed = 0.6f;

    static inline Ref<CharacterSelectController> instance;

    void Fields(FieldVisitor& v) override;
    std::string SceneName() const override { return CHARACTERSELECT_SCENE_NAME; }
    void OnActive(std::any data) override;
    void OnKeyBack() override;

    void OnChangeCharacter(int id);
    void OnUnlockRandomButton();
    void OnGetGemButtonTap();
    void GetGift(int amount);
    void Refresh();

    AssetPath characterSelectButtonPrefab;
    Ref<Transform> normalGroup;
    Ref<Transform> specialCharacterGroup;
    Ref<GemBoard> m_GemBoard;
    Ref<Button> unlockNormalButton;
    Ref<Text> textUnlockGemCost;
    Ref<CanvasGroup> canvasGroup;
    Ref<ToggleGroup> toggleGroup;
    int currentFlashItem = 0;
    std::vector<Ref<CharacterSelectButton>> lockedItemList;
    OrderedDictionary<int, Ref<CharacterSelectButton>> normalItemList;
    bool isAnimating = false;
    Ref<GameObject> m_ButtonWatchVideo;
    Ref<AutoRotate> characterDisplayAutoRotate;
    Ref<Transform> characterDisplayAnchor;
    Ref<GameObject> currentCharacterDisplay;
    // The on-screen back button: the same as the back key.
    Ref<Button> backButton;

    // Every card, normal then special, in table order.
    const std::vector<Ref<CharacterSelectButton>>& cards() const { return m_Cards; }

protected:
    void ClaimInstance() override { instance.Reset(this); }
    std::vector<ButtonAction> ButtonActions() override;

private:
    CharacterSelectButton* AddCard(const std::shared_ptr<const CharacterData>& data, Transform& group);
    Sequence CoRouletteAnimRandom(int result);
    void FlashItemRandomly();
    void FlashItemInOrder();
    void FlashCurrent();

    std::vector<Ref<CharacterSelectButton>> m_Cards;
};

}  // namespace nf
