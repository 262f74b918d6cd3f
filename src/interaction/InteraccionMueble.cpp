/*
 * Links a handle to its cabinet in awake() and toggles that cabinet in actuateDoors(), which
 * follows the cabinet's own open state, so several handles can share one cabinet.
 */
#include "interaction/InteraccionMueble.h"

#include "interaction/InteractionSound.h"
#include "interaction/MuebleActivar.h"
#include "platform/audio/KnownSound.h"
#include "platform/scene/SceneObject.h"

void InteraccionMueble::describe(dusk::TypeBuilder<InteraccionMueble>& t) {
    describeActivatable(t);
    t.field("abrirArmario", &InteraccionMueble::abrirArmario, dusk::knownSound)
        .field("cabinetClose", &InteraccionMueble::cabinetClose, dusk::knownSound)
        .field("cabinet", &InteraccionMueble::cabinet)
        .operation("actuateDoors", &InteraccionMueble::actuateDoors);
}

// The handle sits on a door of the cabinet: the cabinet is its grandparent,
// whatever the scene named.
void InteraccionMueble::awake() {
    VelInteraccionActivar::awake();
    // The authored reference acts as a switch: left empty, no cabinet is looked for and the handle
    // does nothing.
    if (!cabinet) return;
    const dusk::Transform* door = transform().parent();
    dusk::Transform* grandparent = door != nullptr ? door->parent() : nullptr;
    // With fewer than two parents above it the handle loses its cabinet, and actuateDoors()
    // returns early.
    cabinet = grandparent != nullptr ? &grandparent->object() : nullptr;
}

void InteraccionMueble::actuateDoors() {
    MuebleActivar* mueble = cabinet ? cabinet->getComponent<MuebleActivar>() : nullptr;
    if (mueble == nullptr) return;
    // Read before the doors are told to move, so the sound matches the action even if the call
    // changes the state.
    const bool closing = mueble->cabinetOpen;
    if (closing) {
        mueble->closeCabinet();
    } else {
        mueble->openCabinet();
    }
    veldrift::playSoundAt(runtime(), closing ? cabinetClose : abrirArmario, transform().position());
}
