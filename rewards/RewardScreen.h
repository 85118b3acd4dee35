#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Behaviour;
class Button;
class GameObject;
class GemBoard;
class Object;
class Transform;

// The base of the reward screens' controllers, and the pieces they share. On waking a screen takes its
// `instance` handle, registers the rewards driver section and binds each of its buttons to its action.
class RewardScreen : public Controller {
public:
    void Awake() final;

    // Calls `onClick` (for as long as `owner` lives) when the Button on `button` is clicked.
    static void BindButton(const Ref<GameObject>& button, const Object& owner, std::function<void()> onClick);
    // Hides `object` and shows it after `seconds` of game time (a sequence of `owner`).
    static void ShowAfter(Behaviour& owner, const Ref<GameObject>& object, float seconds);

protected:
    // A button of the screen and what a click on it does; an absent button (or an object without a
    // Button) binds nothing.
    struct ButtonAction {
        ButtonAction(const Ref<GameObject>& object, std::function<void()> action);
        ButtonAction(const Ref<Button>& button, std::function<void()> action);
        Button* button;
        std::function<void()> onClick;
    };

    // The screen's reference field `field`, the parent of what the screen places, or null with the
    // missing reference logged. Nothing is placed without it: outside the screen's canvas it would be
    // neither drawn nor tappable.
    Transform* PlacementParent(const Ref<Transform>& parent, std::string_view field) const;

    // Points the screen's `instance` handle at this screen.
    virtual void ClaimInstance() = 0;
    // The screen's buttons with their actions, bound once when it wakes.
    virtual std::vector<ButtonAction> ButtonActions() { return {}; }
};

}  // namespace nf
