/*
 * Chooses what follows the hub by trying the cases in priority order. The two popups come first
 * and return early, so the chest, gift and level rules are reached only when neither is shown.
 */
#include "collection/HubNextStep.h"

#include "data/CollectionProgress.h"
#include "data/Const.h"
#include "data/GamePreferences.h"
#include "data/SceneNames.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/navigation/ScreenNavigator.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "ui/PopupData.h"

namespace nf {

void HubNextStep::Take(ScreenNavigator& navigator, const CollectionProgress& shown, bool comingSoon) {
    AdsManager::Interstitial(shown);
    if (OfferRatingOnce(navigator, shown)) return;
    if (comingSoon) {
        ShowRatingPopup(navigator, kComingSoonText);
        return;
    }
    if (User::data().IsHas3Keys())
        navigator.Load(SceneNames::OpenChest);
    else if (shown.HasCompleted())
        navigator.Load(SceneNames::MysteriousGift);
    else
        navigator.Load(SceneNames::Game);
}

bool HubNextStep::OfferRatingOnce(ScreenNavigator& navigator, const CollectionProgress& shown) {
    if (GamePreferences::Get(StoredKeys::RatingPopupShown) != 0 || shown.collection_id < kRatingFromCollection ||
        !shown.HasCompleted())
        return false;
    // Recorded and saved before the popup opens, so the offer counts as made even if the player
    // leaves without answering.
    GamePreferences::SetOn(StoredKeys::RatingPopupShown, true);
    GamePreferences::Save();
    ShowRatingPopup(navigator, kRatingText);
    return true;
}

// Both texts share the popup type and the review callback, so the coming-soon popup can also lead
// to a review request.
void HubNextStep::ShowRatingPopup(ScreenNavigator& navigator, const char* text) {
    navigator.Add(SceneNames::Popup, PopupData(text, PopupType::YES_NO, [] { RequestReview(); }, nullptr));
}

void HubNextStep::RequestReview() { Platform::ReviewPrompt().RequestReview(Const::Settings().store_page_address); }

}  // namespace nf
