#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace nf {

class World;

// The "rewards" section of the automation driver's state answer while a reward screen is live:
//   "OpenChest":       chests (per chest in list order: value, open, name of its tap target), keyUsed,
//                      topPrize, keysShown (key icons shown), buttons {getKeys, skip, next} (shown or not)
//   "CharacterSelect": cards (per card: id, special, locked, current, name), isAnimating, price (null
//                      when no normal character is left), currentFlashItem
//   "MysteriousGift":  safeOpen, skipShown
//   "Bonus":           skipShown
// Each screen answers under its scene name; the section is left out while none is live.
class RewardsStateSection {
public:
    static constexpr const char* kName = "rewards";

    // Adds the section to the world's driver sections (once).
    static void Register(World& world);
    static std::optional<nlohmann::json> Describe();
};

}  // namespace nf
