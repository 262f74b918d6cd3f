/*
 * Runs one death at a time: MueroRestart raises muriendo and starts the routine, which reports the
 * death after 0.4 s and lowers the flag 1 s later.
 */
#include "core/Salud.h"

#include "core/ControlPlayer.h"
#include "core/GameGestorLink.h"
#include "core/VeliPlayer.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

void Salud::describe(dusk::TypeBuilder<Salud>& t) {
    t.field("muriendo", &Salud::muriendo).operation("MueroRestart", &Salud::MueroRestart);
}

void Salud::MueroRestart() {
    if (muriendo) return;
    muriendo = true;
    startRoutine("Muriendo", Muriendo());
}

dusk::Routine Salud::Muriendo() {
    co_await dusk::WaitSeconds{kBeforeDeath};
    runtime().link<GameGestorLink>().Muerto();
    co_await dusk::WaitSeconds{kAfterDeath};
    // Calls to MueroRestart are ignored until this point; from here a new catch counts.
    muriendo = false;
    if (ControlPlayer* control = getComponent<ControlPlayer>()) control->enableCrouch();
    if (VeliPlayer* player = VeliPlayer::Instance()) player->enCocina = false;
}

} // namespace veldrift
