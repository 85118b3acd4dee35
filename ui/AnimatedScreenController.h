#pragma once
#include "engine/core/Ref.h"
#include "engine/navigation/Controller.h"

namespace nf {

class MgObject;

// A screen controller whose panel comes and goes through the show/hide animation kit: the navigator's
// show and hide of the screen play the panel's MgObject Show() and Hide(false).
class AnimatedScreenController : public Controller {
public:
    void Fields(FieldVisitor& v) override;
    float PlayShowAnimation() override;
    float PlayHideAnimation() override;

    Ref<MgObject> panel;
};

}  // namespace nf
