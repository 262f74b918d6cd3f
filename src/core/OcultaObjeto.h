#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

// Lets a scene event take its object out of the house: the batteries,
// cartridges and shotgun parts vanish when the player collects them.
class OcultaObjeto : public dusk::Component {
    DUSK_COMPONENT(OcultaObjeto)
public:
    static void describe(dusk::TypeBuilder<OcultaObjeto>& t) { t.operation("Oculta", &OcultaObjeto::Oculta); }

    void Oculta() { object().setActive(false); }
};
