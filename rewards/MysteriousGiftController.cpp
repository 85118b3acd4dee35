/*
 * Runs the gift screen from the offer to the next level. OnActive hides the skip button for a
 * while, and the open button asks through RewardedOffer, whose reward leads to TakeGift. That
 * starts CoOpenGift, which swaps the safe's two objects, pays the gems and leaves by the same
 * OnButtonSkip as a tap on skip.
 */
#include "rewards/MysteriousGiftController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "rewards/RewardedOffer.h"
#include "ui/GemBoard.h"
#include "ui/GemPayout.h"
#include "ui/MgObject.h"

namespace nf {

NF_REGISTER_COMPONENT(MysteriousGiftController)

void MysteriousGiftController::Fields(FieldVisitor& v) {
    v.Field("Diamond", Diamond);
    v.Field("m_GemBoard", m_GemBoard);
    v.Field("Open", Open);
    v.Field("PreventClick", PreventClick);
    v.Field("SkipButton", SkipButton);
    v.Field("safeClose", safeClose);
    v.Field("safeOpen", safeOpen);
    v.Field("gemReward", gemReward);
}

std::vector<RewardScreen::ButtonAction> MysteriousGiftController::ButtonActions() {
    return {{Open, [this] { OnButtonOpen(); }}, {SkipButton, [this] { OnButtonSkip(); }}};
}

void MysteriousGiftController::OnActive(std::any data) {
    Controller::OnActive(data);
    ShowAfter(*this, SkipButton, kSkipDelay);
}

// The open safe's active flag is the only record that the gift was taken, so TakeGift relies on it
// to pay once.
bool MysteriousGiftController::isOpened() const { return safeOpen && safeOpen->activeSelf(); }

void MysteriousGiftController::OnButtonOpen() { RewardedOffer::Ask(*this, kOfferText, [this] { TakeGift(); }); }

void MysteriousGiftController::TakeGift() {
    if (isOpened()) return;
    // The gift is taken: "no, thanks" goes, and the skip delay no longer brings it back.
    StopAllSequences();
    // This comes before CoOpenGift starts, as does the stop above, which would otherwise end the
    // opening sequence too.
    if (SkipButton) SkipButton->SetActive(false);
    StartSequence(CoOpenGift());
}

Sequence MysteriousGiftController::CoOpenGift() {
    if (PreventClick) PreventClick->SetActive(true);
    if (safeClose) safeClose->SetActive(false);
    if (safeOpen) safeOpen->SetActive(true);
    if (gemReward) gemReward->Show();
    // Paid before the wait, so the gems have kLeaveDelay seconds to fly before the screen changes.
    GetGift(kGiftGems);
    co_await Wait(kLeaveDelay);
    OnButtonSkip();
}

void MysteriousGiftController::GetGift(int amount) {
    GemPayout::Pay(amount, Diamond ? Diamond.Get() : &transform(), m_GemBoard.Get());
}

void MysteriousGiftController::OnButtonSkip() { ScreenNavigator::Of(world()).Load(SceneNames::Game); }

}  // namespace nf
