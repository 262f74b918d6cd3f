/*
 * Counts the shotgun's parts, puts the finished weapon in the player's hand and plays its clips
 * and sounds. Other code reaches it through the two links provided in awake. GetTrozo and EquipaMe
 * both lead to the Equipa routine, which hands the weapon to the interaction manager and then
 * tells the HUD's TouchActions that the player is armed. Trigger and cartridge state stay in
 * TouchActions, which is looked up afresh at each use.
 */
#include "core/GestorArma.h"

#include "core/TouchActions.h"
#include "game/GameGestor.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Localization.h"
#include "platform/base/Log.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"

using veldrift::InteractionManagerScript;

void GestorArma::describe(dusk::TypeBuilder<GestorArma>& t) {
    t.field("trozosPick", &GestorArma::trozosPick)
        .field("escopeta", &GestorArma::escopeta)
        .field("escoAnim", &GestorArma::escoAnim)
        .field("partsEscope", &GestorArma::partsEscope)
        .operation("GetTrozo", &GestorArma::GetTrozo)
        .operation("EquipaMe", &GestorArma::EquipaMe)
        .operation("Shooting", &GestorArma::Shooting)
        .operation("Reloading", &GestorArma::Reloading)
        .operation("DropArma", &GestorArma::DropArma)
        .operation("CojoEscopeta", &GestorArma::CojoEscopeta)
        .operation("CogoCartucho", &GestorArma::CogoCartucho);
}

void GestorArma::awake() {
    // Null when the object has no GameGestor; the messages are then skipped and the rest still
    // works.
    mGestor = getComponent<GameGestor>();
    runtime().links().provide<GestorArmaLink>(*this);
    runtime().links().provide<ShotgunRewardLink>(*this);
}

// The HUD's buttons take their references once the scene has started.
void GestorArma::start() {
    if (TouchActions* buttons = touch()) buttons->MOnEnable();
}

TouchActions* GestorArma::touch() const { return runtime().findComponent<TouchActions>(); }

void GestorArma::GetTrozo() {
    ++trozosPick;
    dusk::events::weaponPart(runtime().journal(), trozosPick);
    const dusk::Localization* loc = runtime().localization();
    // Translated here because the count is joined on afterwards, giving a line such as "part:
    // 2/3". Without a localization the key itself is shown.
    const std::string part = loc != nullptr ? loc->translate("weaPart") : "weaPart";
    if (mGestor != nullptr) mGestor->SacaTextoLimpio(part + ": " + std::to_string(trozosPick) + "/" + std::to_string(kParts));
    // Tests for equality, so the third part starts the routine and a further one would not start
    // it again.
    if (trozosPick == kParts) startRoutine("Equipa", Equipa());
}

// Gives the shotgun without the count: the loose parts are hidden and trozosPick stays as it is.
void GestorArma::EquipaMe() {
    for (const dusk::Ref<dusk::SceneObject>& part : partsEscope) {
        if (part) part->setActive(false);
    }
    // A second call during the wait or before the closing notice must not start a second
    // hand-over.
    if (!isRoutineRunning("Equipa")) startRoutine("Equipa", Equipa());
}

dusk::Routine GestorArma::Equipa() {
    co_await dusk::WaitSeconds{kEquipDelay};
    if (InteractionManagerScript* im = InteractionManagerScript::Instance()) {
        // The hand is emptied first, so the shotgun does not meet an object already held.
        im->DropHeldObject();
        // The assembled shotgun waits out of the house until it is put in the hand.
        if (escopeta) {
            // Made active before it is handed over, as the manager is to hold a live object.
            escopeta->object().setActive(true);
            im->holdObjectFromGameLoad(escopeta.get());
        }
    }
    // Runs even when the manager or the shotgun is missing, so the HUD is still told that the
    // player is armed.
    CojoEscopeta(true);
    // Counted from the hand-over, so the notice comes about 4.5 s after the routine starts.
    co_await dusk::WaitSeconds{kDoneNoticeDelay};
    if (mGestor != nullptr) mGestor->SacaTexto("weaDone");
}

void GestorArma::Shooting() {
    if (escoAnim) escoAnim->Play("Shoot");
    play("Disparo");
    // Frees the trigger half a second after the shot. The HUD is looked up again when the time is
    // up, so no pointer is kept across the wait.
    invoke("SueltaGatillo", kTriggerLock, [this] {
        if (TouchActions* buttons = touch()) buttons->isShooting = false;
    });
}

void GestorArma::Reloading() {
    dusk::Log::message("tengo reloading");
    if (escoAnim) escoAnim->Play("Reload");
    play("Reload");
}

void GestorArma::DropArma() {
    if (TouchActions* buttons = touch()) buttons->DropArma();
}

// Passes the armed state to the HUD, then has it run VioVideo; the flag is set first so that the
// call finds the new value.
void GestorArma::CojoEscopeta(bool tengo) {
    TouchActions* buttons = touch();
    if (buttons == nullptr) return;
    buttons->tengoArma = tengo;
    buttons->VioVideo();
}

void GestorArma::ReloadVideo() {
    if (TouchActions* buttons = touch()) buttons->ReloadVideo();
}

// The cartridges are counted by TouchActions; this passes the pickup on and shows the message.
void GestorArma::CogoCartucho() {
    if (TouchActions* buttons = touch()) buttons->TengoBalas();
    if (mGestor != nullptr) mGestor->SacaTexto("collectAmmo");
}

void GestorArma::play(const char* sound) {
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->play(sound);
}
