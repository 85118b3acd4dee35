#pragma once
#include "engine/core/Behaviour.h"

namespace nf {

// The common button-tap effect. Plays on every click of the Button on the same object; Play() can also
// be called directly.
class ButtonAudio : public Behaviour {
    NF_COMPONENT(ButtonAudio)
public:
    void Awake() override;
    // Nothing before an audio manager exists.
    void Play();
};

}  // namespace nf
