/*
 * Moves the key items to randomly drawn spots when the scene starts. start() calls place() once
 * for each item, and each call takes one number from the game's random source, so the order of the
 * calls decides which item gets which draw.
 */
#include "game/GestorRandom.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void GestorRandom::describe(dusk::TypeBuilder<GestorRandom>& t) {
    t.field("posBalas", &GestorRandom::posBalas)
        .field("bala", &GestorRandom::bala)
        .field("posBala2", &GestorRandom::posBala2)
        .field("bala1", &GestorRandom::bala1)
        .field("posArma1", &GestorRandom::posArma1)
        .field("arma1", &GestorRandom::arma1)
        .field("posArma2", &GestorRandom::posArma2)
        .field("arma2", &GestorRandom::arma2)
        .field("posArma3", &GestorRandom::posArma3)
        .field("arma3", &GestorRandom::arma3)
        .field("posFoto", &GestorRandom::posFoto)
        .field("foto", &GestorRandom::foto)
        .field("posMechon", &GestorRandom::posMechon)
        .field("mechon", &GestorRandom::mechon)
        .field("posGancho", &GestorRandom::posGancho)
        .field("ganchITO", &GestorRandom::ganchITO)
        .field("posMedalla", &GestorRandom::posMedalla)
        .field("medallon", &GestorRandom::medallon)
        .field("posKey", &GestorRandom::posKey)
        .field("llaveOxido", &GestorRandom::llaveOxido)
        .field("posPalaka", &GestorRandom::posPalaka)
        .field("palanca", &GestorRandom::palanca)
        .field("poscizalla", &GestorRandom::poscizalla)
        .field("cizalla", &GestorRandom::cizalla)
        .field("posOuija", &GestorRandom::posOuija)
        .field("partOuija", &GestorRandom::partOuija);
}

void GestorRandom::start() {
    // Keep this order and add new items at the end. arma1 takes the third draw here; a line
    // inserted above it would give it the fourth and shift the items after it as well.
    place("bala", bala, posBalas);
    place("bala1", bala1, posBala2);
    place("arma1", arma1, posArma1);
    place("arma2", arma2, posArma2);
    place("arma3", arma3, posArma3);
    place("foto", foto, posFoto);
    place("mechon", mechon, posMechon);
    place("ganchITO", ganchITO, posGancho);
    place("llaveOxido", llaveOxido, posKey);
    place("palanca", palanca, posPalaka);
    place("cizalla", cizalla, poscizalla);
    place("partOuija", partOuija, posOuija);
}

// Every item draws, even one the house does not hold yet, so that adding an
// item to the house leaves the others' draws for a seed as they were.
void GestorRandom::place(const char* field, const dusk::Ref<dusk::SceneObject>& item, const Spots& spots) {
    // The index runs from 0 to 2, so a fourth spot in a list is never chosen.
    const int i = runtime().random().range(0, kCandidates - 1);
    if (!item) return;
    // The size is tested first because the index may be 2 in a list of two. Only the drawn spot is
    // checked for being empty, so a gap elsewhere in the list goes unreported.
    if (static_cast<int>(spots.size()) < kCandidates || !spots[i]) {
        dusk::Log::error(std::string("GestorRandom:: ") + field + " needs " + std::to_string(kCandidates) +
                         " spots; it stays where it is");
        return;
    }
    dusk::Transform& spot = *spots[i];
    item->transform().setPositionAndRotation(spot.position(), spot.rotation());
    item->transform().setParent(&spot, true);
    // The journal gets the names of the scene objects; the field name passed in serves only the
    // error message.
    dusk::events::placed(runtime().journal(), item->name(), spot.object().name());
}
