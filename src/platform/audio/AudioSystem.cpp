/*
 * Publishes itself and the manager as runtime services, and on each render passes the listener's
 * pose on before advancing the manager.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace dusk {

AudioSystem::AudioSystem(Runtime& runtime, AudioManager& manager) : runtime_(runtime), manager_(manager) {
    runtime_.setService(this);
    runtime_.setService(&manager_);
    runtime_.addSystem(this);
}

AudioSystem::~AudioSystem() {
    runtime_.removeSystem(this);
    runtime_.setService<AudioSystem>(nullptr);
    runtime_.setService<AudioManager>(nullptr);
}

void AudioSystem::setListener(AudioListener* listener) { listener_ = Ref<AudioListener>(listener); }

void AudioSystem::clearListener(AudioListener* listener) {
    // Only the current listener can clear itself: if B was enabled after A, disabling A leaves B
    // in place.
    if (listener_.get() == listener) listener_ = {};
}

void AudioSystem::render() {
    // Without a live listener the manager keeps its last pose.
    if (const AudioListener* listener = listener_.get()) {
        manager_.setListener(listener->transform().position(), listener->transform().rotation());
    }
    manager_.update(runtime_.time().unscaledDeltaTime());
}

} // namespace dusk
