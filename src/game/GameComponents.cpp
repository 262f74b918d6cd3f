#include "game/GameComponents.h"

#include "game/SoundManager.h"

void registerGameComponents(dusk::ComponentRegistry& registry) { registry.add<SoundManager>(); }
