/*
 * Puts the player at the core's first spawn point on start and picks up the flashlight from the
 * camera object. HidePlayer later passes the hidden state to that light.
 */
#include "core/VeliPlayer.h"

#include "core/BaseFlashLight.h"
#include "core/CamController.h"
#include "core/PlayerStart.h"
#include "core/VelCore.h"

namespace veldrift {

void VeliPlayer::describe(dusk::TypeBuilder<VeliPlayer>& t) {
    t.field("Eyes", &VeliPlayer::Eyes)
        .field("Pies", &VeliPlayer::Pies)
        .field("Sombrero", &VeliPlayer::Sombrero)
        .field("enCocina", &VeliPlayer::enCocina)
        .operation("EnCocina", &VeliPlayer::EnCocina)
        .operation("HidePlayer", &VeliPlayer::HidePlayer);
}

void VeliPlayer::start() {
    // Takes the position alone; with no core or spawn point the player stays where it was created.
    if (VelCore* core = VelCore::Instance(); core != nullptr && core->puntoIni && core->puntoIni->posInicial) {
        transform().setPosition(core->puntoIni->posInicial->position());
    }
    if (CamController* camera = CamController::Instance()) {
        linterna = dusk::Ref<BaseFlashLight>(camera->getComponent<BaseFlashLight>());
    }
}

void VeliPlayer::HidePlayer(bool hide) {
    // Eyes and flashlight are checked apart, so either may be missing.
    if (Eyes) Eyes->object().setLayer(hide ? kHiddenEyesLayer : kVisibleLayer);
    if (BaseFlashLight* light = linterna.get()) light->Escondido(hide);
}

} // namespace veldrift
