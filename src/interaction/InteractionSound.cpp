/*
 * Plays a named sound through the runtime's audio service, with or without a world position, and
 * looks the service up anew on each call, so no pointer to it is kept here.
 */
#include "interaction/InteractionSound.h"

#include "platform/audio/AudioManager.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void playSound(dusk::Runtime& runtime, std::string_view sound) {
    if (sound.empty()) return;
    if (dusk::AudioManager* audio = runtime.service<dusk::AudioManager>()) audio->play(sound);
}

void playSoundAt(dusk::Runtime& runtime, std::string_view sound, const glm::vec3& position) {
    if (sound.empty()) return;
    if (dusk::AudioManager* audio = runtime.service<dusk::AudioManager>()) audio->playAt(sound, position);
}

} // namespace veldrift
