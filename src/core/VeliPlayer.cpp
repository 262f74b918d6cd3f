#include "core/VeliPlayer.h"

#include "core/PlayerStart.h"
#include "core/VelCore.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"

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
    if (VelCore* core = VelCore::Instance(); core != nullptr && core->puntoIni && core->puntoIni->posInicial) {
        transform().setPosition(core->puntoIni->posInicial->position());
    }
    if (dusk::Component* camera = runtime().findComponent("CamController")) {
        linterna = dusk::Ref<dusk::Component>(camera->object().getComponent("FlashLight"));
    }
}

void VeliPlayer::HidePlayer(bool hide) {
    if (Eyes) Eyes->object().setLayer(hide ? kHiddenEyesLayer : kVisibleLayer);
    if (dusk::Component* light = linterna.get()) dusk::callOperation(runtime(), *light, "Escondido", hide);
}

} // namespace veldrift
