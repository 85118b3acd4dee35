#pragma once
#include <functional>

#include "engine/core/Ref.h"

namespace nf {

class Behaviour;
class GameObject;
class GemBoard;
class Object;
class Transform;

// Pieces the reward screens share.
class RewardScreen {
public:
    static constexpr int kGemsPerFlight = 10;
    static constexpr int kRandomPosition = 110;

    // Calls `onClick` (for as long as `owner` lives) when the Button on `button` is clicked.
    static void BindButton(const Ref<GameObject>& button, const Object& owner, std::function<void()> onClick);
    // Hides `object` and shows it after `seconds` of game time (a sequence of `owner`).
    static void ShowAfter(Behaviour& owner, const Ref<GameObject>& object, float seconds);
    // The "get_prize" sound, then one gem flight of 10 from `from` into `board` per 10 gems when the
    // amount is above 9 (each credited and saved as it lands), then a save.
    static void GiveGems(int amount, Transform& from, GemBoard* board);
};

}  // namespace nf
