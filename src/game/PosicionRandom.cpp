/*
 * Draws one index into the candidate list, copies that spot's position to the key and journals
 * both names.
 */
#include "game/PosicionRandom.h"

#include "platform/base/Random.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void PosicionRandom::start() {
    if (!llave8 || posLlave8.empty()) return;
    const int i = runtime().random().range(0, static_cast<int>(posLlave8.size()) - 1);
    // An empty slot is not redrawn: the key stays put and nothing is journaled.
    if (!posLlave8[i]) return;
    llave8->transform().setPosition(posLlave8[i]->position());
    dusk::events::placed(runtime().journal(), llave8->name(), posLlave8[i]->object().name());
}
