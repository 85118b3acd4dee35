/*
 * Offers a daily bonus with two answers and closes on either. Yes passes RewardedOffer a callback
 * that stores the larger amount, Skip stores the smaller one at once, and both go through Leave,
 * which accepts one answer per screen.
 */
#include "rewards/BonusController.h"

#include "data/GamePreferences.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "rewards/RewardedOffer.h"

namespace nf {

NF_REGISTER_COMPONENT(BonusController)

void BonusController::Fields(FieldVisitor& v) {
    v.Field("SkipButton", SkipButton);
    v.Field("YesButton", YesButton);
}

std::vector<RewardScreen::ButtonAction> BonusController::ButtonActions() {
    return {{YesButton, [this] { OnButtonYes(); }}, {SkipButton, [this] { OnButtonSkip(); }}};
}

void BonusController::OnActive(std::any data) {
    Controller::OnActive(data);
    ShowAfter(*this, SkipButton, kSkipDelay);
}

void BonusController::OnButtonYes() {
    RewardedOffer::Watch(*this, [this] { Leave(kVideoBonus); });
}

void BonusController::OnButtonSkip() { Leave(kSkipBonus); }

void BonusController::Leave(int bonus) {
    // One answer per offer: a second tap while the screen closes changes nothing.
    if (m_Answered) return;
    m_Answered = true;
    // The amount is stored before closing, since the hub looks for it on regaining focus.
    GamePreferences::StoreDailyBonus(bonus);
    OnKeyBack();
}

}  // namespace nf
