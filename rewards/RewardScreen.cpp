/*
 * Gives the reward screens their common wake-up and helpers for buttons and delayed objects. Awake
 * is final, so a screen adds its part through ClaimInstance and ButtonActions. Both button paths,
 * Awake and BindButton, find a Button through ButtonOn and skip a missing one.
 */
#include "rewards/RewardScreen.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "rewards/RewardsStateSection.h"

namespace nf {

namespace {

// Takes the handle by value because the sequence outlives the ShowAfter call that starts it; the
// handle is tested after the wait, as the object may be gone by then.
Sequence CoShowAfter(Ref<GameObject> object, float seconds) {
    co_await Wait(seconds);
    if (object) object->SetActive(true);
}

Button* ButtonOn(const Ref<GameObject>& object) { return object ? object->GetComponent<Button>() : nullptr; }

}  // namespace

RewardScreen::ButtonAction::ButtonAction(const Ref<GameObject>& object, std::function<void()> action)
    : button(ButtonOn(object)), onClick(std::move(action)) {}

RewardScreen::ButtonAction::ButtonAction(const Ref<Button>& target, std::function<void()> action)
    : button(target.Get()), onClick(std::move(action)) {}

void RewardScreen::Awake() {
    ClaimInstance();
    RewardsStateSection::Register(world());
    // Moving each action out is fine, since ButtonActions returns a vector made for this loop
    // alone.
    for (ButtonAction& action : ButtonActions())
        if (action.button) action.button->onClick.AddListener(*this, std::move(action.onClick));
}

Transform* RewardScreen::PlacementParent(const Ref<Transform>& parent, std::string_view field) const {
    if (!parent) Log::Error("{}: no {}: what goes under it is not placed", TypeName(), field);
    return parent.Get();
}

void RewardScreen::BindButton(const Ref<GameObject>& button, const Object& owner, std::function<void()> onClick) {
    if (Button* target = ButtonOn(button)) target->onClick.AddListener(owner, std::move(onClick));
}

void RewardScreen::ShowAfter(Behaviour& owner, const Ref<GameObject>& object, float seconds) {
    if (!object) return;
    object->SetActive(false);
    owner.StartSequence(CoShowAfter(object, seconds));
}

}  // namespace nf
