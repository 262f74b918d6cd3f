#include "core/VelCore.h"

#include "core/PlayerStart.h"
#include "platform/base/Log.h"
#include "platform/scene/OperationCall.h"
#include "platform/scene/Runtime.h"

namespace veldrift {

void VelCore::describe(dusk::TypeBuilder<VelCore>& t) {
    t.field("eventSystemTemplate", &VelCore::eventSystemTemplate)
        .field("InteractionTemplate", &VelCore::InteractionTemplate)
        .field("InGameHud", &VelCore::InGameHud)
        .field("MenuPausa", &VelCore::MenuPausa)
        .field("ThePlayer", &VelCore::ThePlayer)
        .field("inputManagerTemplate", &VelCore::inputManagerTemplate)
        .field("initialized", &VelCore::initialized)
        .field("puntoIni", &VelCore::puntoIni)
        .field("inidSotano", &VelCore::inidSotano)
        .operation("ColocaPlayer", &VelCore::ColocaPlayer)
        .operation("Reload", &VelCore::Reload)
        .operation("Sotano", &VelCore::Sotano);
}

void VelCore::awake() {
    if (!claimInstance(this)) return;
    if (initialized) return;
    initialized = true;
    initialize();
}

dusk::SceneObject* VelCore::create(const dusk::ObjectTemplate& source, const char* what) {
    dusk::SceneObject* made = runtime().instantiate(source);
    if (made == nullptr) dusk::Log::error(std::string("VelCore:: could not create the ") + what);
    return made;
}

void VelCore::callHook(const char* type, const char* operation) {
    if (!dusk::callOperation(runtime(), type, operation)) {
        dusk::Log::warning(std::string("VelCore:: no ") + type + " in the scene; " + operation + " skipped");
    }
}

// The HUD is one of its variants; whichever the template carries offers
// initialize.
void VelCore::initializeHud(dusk::SceneObject* hud) {
    if (hud != nullptr) {
        for (const auto& component : hud->components()) {
            if (dusk::callOperation(runtime(), *component, "initialize")) return;
        }
    }
    dusk::Log::warning("VelCore:: no VelHud in the scene; initialize skipped");
}

void VelCore::initialize() {
    create(MenuPausa, "in-game menu");
    create(eventSystemTemplate, "event system");
    create(inputManagerTemplate, "input manager");
    livePlayer = dusk::Ref<dusk::SceneObject>(create(ThePlayer, "player"));
    callHook("CamController", "Inicializa");
    initializeHud(create(InGameHud, "HUD"));
    create(InteractionTemplate, "interaction manager");
    callHook("InteractionManagerScript", "initialize");
    callHook("GameGestor", "CogeReferences");
    callHook("GestorMapa", "InicioCasa");
}

void VelCore::switchOffPlayerControl() {
    if (!livePlayer) return;
    if (dusk::Component* control = livePlayer->getComponent("ControlPlayer")) control->setEnabled(false);
}

void VelCore::placePlayer(const PlayerStart& spawn, bool turnCamera) {
    if (!livePlayer || !spawn.posInicial) return;
    const dusk::Transform& at = *spawn.posInicial;
    livePlayer->transform().setPositionAndRotation(at.position(), at.rotation());
    if (!turnCamera) return;
    if (dusk::Component* camera = runtime().findComponent("CamController")) {
        camera->transform().setRotation(at.rotation());
    }
}

void VelCore::ColocaPlayer() {
    if (!puntoIni) return;
    placePlayer(*puntoIni, false);
    callHook("CamController", "UpdateCameraToCurrentRotation");
}

void VelCore::Reload() {
    if (!puntoIni) return;
    switchOffPlayerControl();
    placePlayer(*puntoIni, true);
    callHook("CamController", "UpdateCameraToCurrentRotation");
}

void VelCore::Sotano() {
    if (!inidSotano) return;
    switchOffPlayerControl();
    placePlayer(*inidSotano, true);
}

} // namespace veldrift
