/*
 * Adds AudioListener to the component registry the caller passes in.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"

namespace dusk {

void registerAudioComponents(ComponentRegistry& registry) { registry.add<AudioListener>(); }

} // namespace dusk
