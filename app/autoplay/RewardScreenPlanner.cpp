#include "app/autoplay/RewardScreenPlanner.h"

#include <map>
#include <vector>

#include "app/autoplay/AutoplayActions.h"
#include "data/SceneNames.h"
#include "engine/ui/EventSystem.h"

namespace nf {

void RewardScreenPlanner::Act(const std::string& scene) {
    // Per screen, groups of buttons by name in order of preference: the bot taps one of the first group
    // that has a button to tap (opened chests take no taps; nothing is tappable during a roulette).
    using Groups = std::vector<std::vector<std::string>>;
    static const std::map<std::string, Groups> kButtons = {
        {SceneNames::OpenChest,
         {{"Next"},
          {"GetKeys", "Skip"},
          {"Chest1", "Chest2", "Chest3", "Chest4", "Chest5", "Chest6", "Chest7", "Chest8", "Chest9"}}},
        {SceneNames::CharacterSelect, {{"Unlock"}, {"WatchVideo", "Back"}}},
        {SceneNames::MysteriousGift, {{"Open", "Skip"}}},
        {SceneNames::Bonus, {{"Yes", "Skip"}}}};
    const auto screen = kButtons.find(scene);
    if (screen == kButtons.end()) return;
    for (const std::vector<std::string>& group : screen->second) {
        std::vector<std::string> tappable;
        for (const std::string& name : group)
            if (m_Actions.events().FindTapTarget(name) && (name != "Unlock" || m_Actions.CanBuyCharacter()))
                tappable.push_back(name);
        if (tappable.empty()) continue;
        m_Actions.PlanPause(m_Actions.Uniform(0.2f, AutoplayActions::kMaxLookSeconds));
        m_Actions.PlanTap(tappable[m_Actions.Pick(tappable.size())]);
        return;
    }
}

}  // namespace nf
