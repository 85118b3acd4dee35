/*
 * Connects a click on the object's Button to the audio manager's tap effect; without a Button,
 * Awake adds no listener and only direct calls sound.
 */
#include "audio/ButtonAudio.h"

#include "audio/AudioManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace nf {

NF_REGISTER_COMPONENT(ButtonAudio)

void ButtonAudio::Awake() {
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener(*this, [this] { Play(); });
}

void ButtonAudio::Play() {
    if (AudioManager::instance) AudioManager::instance->PlayButtonTapSfx();
}

}  // namespace nf
