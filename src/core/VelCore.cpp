/*
 * Builds the scene's run-time objects when the component awakes, and later moves the created
 * player between spawn points. The guarded awake runs initialize, which creates the menu, event
 * system, input manager and player before it readies the camera, HUD and interaction manager, then
 * calls the game manager's link and the house map. Reload, ColocaPlayer and Sotano share
 * placePlayer and do nothing when their spawn point is unset. A missing piece is logged or
 * skipped, and the remaining steps still run.
 */
#include "core/VelCore.h"

#include "core/CamController.h"
#include "core/ControlPlayer.h"
#include "core/GameGestorLink.h"
#include "core/GestorMapa.h"
#include "core/InitializedByCore.h"
#include "core/PlayerStart.h"
#include "platform/base/Log.h"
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
    // The flag is also a described field, so a scene that stores it as true gets no objects
    // created here.
    if (initialized) return;
    initialized = true;
    initialize();
}

// Returns null after logging a failure, so callers must be ready to receive null.
dusk::SceneObject* VelCore::create(const dusk::ObjectTemplate& source, const char* what) {
    dusk::SceneObject* made = runtime().instantiate(source);
    if (made == nullptr) dusk::Log::error(std::string("VelCore:: could not create the ") + what);
    return made;
}

// A null object and one without an InitializedByCore component end the same way: a warning, and no
// set-up for that object.
void VelCore::initializeCreated(dusk::SceneObject* made, const char* what) {
    if (InitializedByCore* step = made != nullptr ? made->getComponent<InitializedByCore>() : nullptr) {
        step->initialize();
        return;
    }
    dusk::Log::warning(std::string("VelCore:: no ") + what + " in the scene; initialize skipped");
}

CamController* VelCore::cameraFor(const char* operation) const {
    CamController* camera = CamController::Instance();
    if (camera == nullptr) {
        dusk::Log::warning(std::string("VelCore:: no CamController in the scene; ") + operation + " skipped");
    }
    return camera;
}

void VelCore::initialize() {
    create(MenuPausa, "in-game menu");
    create(eventSystemTemplate, "event system");
    create(inputManagerTemplate, "input manager");
    livePlayer = dusk::Ref<dusk::SceneObject>(create(ThePlayer, "player"));
    if (CamController* camera = cameraFor("Inicializa")) camera->Inicializa();
    initializeCreated(create(InGameHud, "HUD"), "VelHud");
    initializeCreated(create(InteractionTemplate, "interaction manager"), "InteractionManagerScript");
    runtime().link<GameGestorLink>().CogeReferences();
    if (GestorMapa* map = runtime().findComponent<GestorMapa>()) map->InicioCasa();
}

// The control stays off until GameGestor::AfterInicio enables it again.
void VelCore::switchOffPlayerControl() {
    if (!livePlayer) return;
    if (ControlPlayer* control = livePlayer->getComponent<ControlPlayer>()) control->setEnabled(false);
}

// The player takes the spawn's position and rotation; with turnCamera the camera takes the
// rotation only.
void VelCore::placePlayer(const PlayerStart& spawn, bool turnCamera) {
    if (!livePlayer || !spawn.posInicial) return;
    const dusk::Transform& at = *spawn.posInicial;
    livePlayer->transform().setPositionAndRotation(at.position(), at.rotation());
    if (!turnCamera) return;
    if (CamController* camera = CamController::Instance()) camera->transform().setRotation(at.rotation());
}

// Unlike Reload, this leaves the player's control as it was and does not write the spawn's
// rotation to the camera.
void VelCore::ColocaPlayer() {
    if (!puntoIni) return;
    placePlayer(*puntoIni, false);
    if (CamController* camera = cameraFor("UpdateCameraToCurrentRotation")) camera->UpdateCameraToCurrentRotation();
}

void VelCore::Reload() {
    if (!puntoIni) return;
    switchOffPlayerControl();
    placePlayer(*puntoIni, true);
    // Comes after placePlayer, so the camera already has the spawn's rotation when this runs.
    if (CamController* camera = cameraFor("UpdateCameraToCurrentRotation")) camera->UpdateCameraToCurrentRotation();
}

void VelCore::Sotano() {
    if (!inidSotano) return;
    switchOffPlayerControl();
    placePlayer(*inidSotano, true);
}

} // namespace veldrift
