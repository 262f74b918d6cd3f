/*
 * Looks a sound name up in the AudioManager service and fails the scene build when a non-empty
 * name is unknown.
 */
#include "platform/audio/KnownSound.h"

#include "platform/audio/AudioManager.h"
#include "platform/scene/BuildContext.h"
#include "platform/scene/Runtime.h"

namespace dusk {

void knownSound(const std::string& name, BuildContext& ctx) {
    const AudioManager* audio = ctx.runtime().service<AudioManager>();
    if (audio != nullptr && !name.empty() && !audio->hasSound(name)) ctx.fail("unknown sound '" + name + "'");
}

} // namespace dusk
