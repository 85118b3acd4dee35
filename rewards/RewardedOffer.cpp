/*
 * Puts a rewarded video, with or without a question first, between a screen and its reward. Ask
 * ends in Watch, so both pay under the same conditions.
 */
#include "rewards/RewardedOffer.h"

#include <utility>

#include "data/SceneNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/ScreenNavigator.h"
#include "services/AdsManager.h"
#include "ui/PopupData.h"

namespace nf {

void RewardedOffer::Watch(const Behaviour& screen, std::function<void()> onReward) {
    // Holds a Ref instead of the reference, which would dangle if the screen were destroyed during
    // the video.
    AdsManager::Reward([alive = Ref<const Behaviour>(&screen), onReward = std::move(onReward)](bool reward) {
        if (reward && alive) onReward();
    });
}

void RewardedOffer::Ask(const Behaviour& screen, const std::string& question, std::function<void()> onReward) {
    ScreenNavigator::Of(screen.world())
        .Add(SceneNames::Popup, PopupData(question, PopupType::YES_NO,
                                          [alive = Ref<const Behaviour>(&screen), onReward = std::move(onReward)] {
                                              // Tested here as well, because Watch needs a live
                                              // screen to make its own handle.
                                              if (alive) Watch(*alive, onReward);
                                          },
                                          nullptr));
}

}  // namespace nf
