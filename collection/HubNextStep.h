#pragma once

namespace nf {

class CollectionProgress;
class ScreenNavigator;

// The hub's next button, after its game-complete check: the rule that picks the screen after the hub.
// It offers an interstitial (its answer is not waited for), then shows the thank-you rating popup once
// ("RATING_POPUP", from collection 2 on, for a completed collection), or the coming-soon popup while
// the player is out of content, both over the hub; otherwise it loads the chest room with three keys,
// the mysterious gift after a completed collection, or the next level.
class HubNextStep {
public:
    static constexpr const char* kRatingText = "popup.rating";
    static constexpr const char* kComingSoonText = "popup.comingSoon";
    // The first collection id whose completion shows the rating popup.
    static constexpr int kRatingFromCollection = 2;

    static void Take(ScreenNavigator& navigator, const CollectionProgress& shown, bool comingSoon);
    // Asks the review prompt for a review on the store page of the build settings.
    static void RequestReview();

private:
    // Shows the rating popup when it is due (and records that it was shown); whether it was.
    static bool OfferRatingOnce(ScreenNavigator& navigator, const CollectionProgress& shown);
    static void ShowRatingPopup(ScreenNavigator& navigator, const char* text);
};

}  // namespace nf
