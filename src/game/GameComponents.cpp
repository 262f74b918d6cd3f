#include "game/GameComponents.h"

#include "game/GameGestor.h"
#include "game/SoundManager.h"

void registerGameComponents(dusk::ComponentRegistry& registry) {
    registry.add<SoundManager>();
    registry.add<GameGestor>();
}
