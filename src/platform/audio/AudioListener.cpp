/*
 * Offers this component to the AudioSystem on enable and withdraws it on disable; without that
 * service both do nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void AudioListener::onEnable() {
    if (AudioSystem* audio = runtime().service<AudioSystem>()) audio->setListener(this);
}

void AudioListener::onDisable() {
    if (AudioSystem* audio = runtime().service<AudioSystem>()) audio->clearListener(this);
}

} // namespace dusk
