#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace nf {

// One show/hide animation of a UI element, driven through the element's MgObject. This base kind has
// no effect; the derived kinds fade, scale, slide, drive an animator, link to another element or pulse.
// At creation an element hides at once (Hide(true)), so animated elements start hidden.
//
// A new Show or Hide replaces the one still running on the same component: its tween is killed and its
// pending delayed call dropped, so the last request always decides where the element ends up.
class MgAnimation : public Behaviour {
    NF_COMPONENT(MgAnimation)
public:
    static constexpr float ANIM_DUR = 0.5f;

    void Awake() override;
    virtual void Show() {}
    virtual void Hide(bool /*immediately*/) {}

protected:
    // Kills the running tween and the pending delayed call of this component.
    void StopRunning();
    // Kills the running tween, then keeps `tween` as the running one.
    void Track(Tween tween);
    // Calls fn after `seconds` of game time (at once when not positive), as a sequence of this component:
    // it is lost when the object is destroyed or deactivated first.
    void After(float seconds, std::function<void()> fn);
    // The element's component of type T; null, with one error logged per animation, when it has none.
    template <class T>
    T* Required() {
        T* component = GetComponent<T>();
        if (!component) ReportOnce(std::string("the object has no ") + T::StaticTypeName());
        return component;
    }
    // Logs "<kind> on <object>: <problem>" as an error, once per animation.
    void ReportOnce(const std::string& problem);

private:
    Tween m_Running;
    bool m_Reported = false;
};

}  // namespace nf
