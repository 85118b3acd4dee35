#pragma once
#include <any>
#include <string>

#include "engine/core/Behaviour.h"

namespace nf {

// The screen controller on the root of a screen's scene. The navigator calls, in this order of slots:
//   SceneName()  the scene's name ("Game" for Scenes/Game.json)
//   OnActive()   the screen was placed and gets its data object (empty when none), before it is shown
//   OnReFocus()  a screen added above it has closed
//   OnShown()    its show animation has finished
//   OnHidden()   its hide animation has finished (it is destroyed right after)
//   OnKeyBack()  the system back key went down while it was the top screen; the default closes the top screen
// Show and hide animations are hooks: a controller starts its animation and returns its length in real
// seconds (0, the default: the screen appears and goes at once). Screens animated with the game's
// show/hide kit override them.
class Controller : public Behaviour {
public:
    virtual std::string SceneName() const = 0;
    virtual void OnActive(std::any /*data*/) {}
    virtual void OnReFocus() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnKeyBack();

    virtual float PlayShowAnimation() { return 0; }
    virtual float PlayHideAnimation() { return 0; }
};

}  // namespace nf
