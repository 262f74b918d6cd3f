/*
 * Adds the game-flow component types to the registry it is given, one call for each type. A new
 * component needs both its include above and an add call below before scenes can name it; the
 * function keeps no state of its own.
 */
#include "game/GameComponents.h"

#include "game/GameGestor.h"
#include "game/CineBrain.h"
#include "game/GestorCasa.h"
#include "game/GesCarCeel.h"
#include "game/GestorCutScn.h"
#include "game/ForceLookMe.h"
#include "game/GestorExtreme.h"
#include "game/Rotation.h"
#include "game/ChgSize.h"
#include "game/Capturas.h"
#include "game/TestShader.h"
#include "game/GestorRandom.h"
#include "game/PosicionRandom.h"
#include "game/SoundManager.h"

void registerGameComponents(dusk::ComponentRegistry& registry) {
    registry.add<SoundManager>();
    registry.add<GameGestor>();
    registry.add<GestorRandom>();
    registry.add<PosicionRandom>();
    registry.add<CineBrain>();
    registry.add<GestorCasa>();
    registry.add<GesCarCeel>();
    registry.add<GestorCutScn>();
    registry.add<ForceLookMe>();
    registry.add<GestorExtreme>();
    registry.add<Rotation>();
    registry.add<ChgSize>();
    registry.add<Capturas>();
    registry.add<TestShader>();
}
