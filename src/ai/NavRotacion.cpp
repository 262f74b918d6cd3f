/*
 * Exposes the two rotations and the two points as fields under their names.
 */
#include "ai/NavRotacion.h"

void NavRotacion::describe(dusk::TypeBuilder<NavRotacion>& t) {
    t.field("rotaEnd", &NavRotacion::rotaEnd)
        .field("rotaStart", &NavRotacion::rotaStart)
        .field("posEnd", &NavRotacion::posEnd)
        .field("posStart", &NavRotacion::posStart);
}
