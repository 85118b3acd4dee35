#pragma once
#include <any>
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "rewards/RewardScreen.h"

namespace nf {

class Button;
class GameObject;
class GemBoard;
class MgObject;
class Transform;

// The mysterious gift ("MysteriousGift") after a completed collection: a closed safe that a rewarded
// video opens, paying 250 gems in 25 flights and moving on to the next level 3 s later. Skip (shown
// after 2 s of game time) moves on at once.
class MysteriousGiftController final : public RewardScreen {
    NF_COMPONENT(MysteriousGiftController)
public:
    static constexpr const char* MYSTERIOUSGIFT_SCENE_NAME = SceneNames::MysteriousGift;
    static constexpr const char* kOfferText = "popup.giftOffer";
    static constexpr int kGiftGems = 250;
    static constexpr float kSkipDelay = 2.0f;
    static constexpr float kLeaveDelay = 3.0f;

    static inline Ref<MysteriousGiftController> instance;

    void Fields(FieldVisitor& v) override;
    std::string SceneName() const override { return MYSTERIOUSGIFT_SCENE_NAME; }
    void OnActive(std::any data) override;

    void OnButtonOpen();
    void OnButtonSkip();
    void GetGift(int amount);

    // The safe has been opened by a rewarded video.
    bool isOpened() const;

    Ref<Transform> Diamond;
    Ref<GemBoard> m_GemBoard;
    Ref<GameObject> Open;
    Ref<GameObject> PreventClick;
    Ref<GameObject> SkipButton;
    Ref<GameObject> safeClose;
    Ref<GameObject> safeOpen;
    Ref<MgObject> gemReward;

protected:
    void ClaimInstance() override { instance.Reset(this); }
    std::vector<ButtonAction> ButtonActions() override;

private:
    // The video was watched: the safe opens and pays, unless it is open already.
    void TakeGift();
    Sequence CoOpenGift();
};

}  // namespace nf
