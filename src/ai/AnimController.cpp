/*
 * Turns requests for poses, gaits, jumps and the attack into Animator parameters, and hands clip
 * events on to the controller, the jump scare and the audio service. Pose, gait, jump and attack
 * requests go through trigger(), which raises one trigger and clears the others listed in
 * acciones, so the last request wins. awake() must run before start(), because it reads the skin
 * number that start() uses to dress the body. The walk and run speeds come from the controller's
 * current stats, so gait and agent speed change together.
 */
#include "ai/AnimController.h"

#include "ai/EnemyStats.h"
#include "ai/JumpScare.h"
#include "ai/StateController.h"
#include "core/ControlPlayer.h"
#include "core/GameGestorLink.h"
#include "core/VeliPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Log.h"
#include "core/GameSettings.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

// The strings are the registered names and need not match the C++ ones. animator, skin and
// dizCtrlPlay are left out because awake() and start() fill them.
void AnimController::describe(dusk::TypeBuilder<AnimController>& t) {
    t.field("miStCtrl", &AnimController::miStCtrl)
        .field("acciones", &AnimController::acciones)
        .field("useAnimas", &AnimController::useAnimas)
        .field("patrol", &AnimController::patrol)
        .field("mJump", &AnimController::mJump)
        .field("jumpScare", &AnimController::jumpScare)
        .field("lengua", &AnimController::lengua)
        .field("salto", &AnimController::salto)
        .field("comMat", &AnimController::comMat)
        .field("m_MainTexture", &AnimController::m_MainTexture)
        .field("m_Pantera", &AnimController::m_Pantera)
        .field("matDemon", &AnimController::matDemon)
        .field("matCayman", &AnimController::matCayman)
        .operation("Parado", &AnimController::Parado)
        .operation("Andar", &AnimController::Andar)
        .operation("Correr", &AnimController::Correr)
        .operation("SetCrouched", &AnimController::SetCrouched)
        .operation("SuboaTecho", &AnimController::SuboaTecho)
        .operation("CambioSuelo", &AnimController::CambioSuelo)
        .operation("JumpSCare", &AnimController::JumpSCare)
        .operation("NewTrigger", &AnimController::NewTrigger)
        .operation("ResetAllTriggersExcept", &AnimController::ResetAllTriggersExcept)
        .operation("AnimaPasos", &AnimController::AnimaPasos)
        .operation("LenguaSound", &AnimController::LenguaSound)
        .operation("FromAnimaJump", &AnimController::FromAnimaJump)
        .operation("SueltaCam", &AnimController::SueltaCam)
        .operation("MeteNegro", &AnimController::MeteNegro)
        .operation("Aterriza", &AnimController::Aterriza);
}

void AnimController::awake() {
    if (!miStCtrl) miStCtrl = dusk::Ref<StateController>(getComponent<StateController>());
    if (!mJump) mJump = dusk::Ref<JumpScare>(getComponent<JumpScare>());
    // Read before the early return below, so a creature without an animator still gets its skin in
    // start().
    skin = GameSettings(runtime()).get(settings::skinoneUsando);
    animator = dusk::Ref<dusk::Animator>(object().getComponentInChildren<dusk::Animator>(true));
    // The time scale belongs to the runtime, so this restores normal speed for the whole scene and
    // not just for this creature.
    runtime().time().setTimeScale(1.0f);
    if (!animator) {
        dusk::Log::warning("AnimController:: no Animator on '" + transform().path() + "'; the creature is not animated");
        return;
    }
    // Only the component is switched off. The reference stays set, so later calls still write
    // parameters to it.
    if (!useAnimas) animator->setEnabled(false);
    // The creature begins on the floor; from here on SuboaTecho() and CambioSuelo() flip this
    // flag.
    animator->SetBool("Suelo", true);
}

void AnimController::start() {
    dressSkin();
    // Without a player the reference stays empty, and JumpSCare() then treats the player as
    // standing.
    if (veldrift::VeliPlayer* player = veldrift::VeliPlayer::Instance()) {
        dizCtrlPlay = dusk::Ref<veldrift::ControlPlayer>(player->getComponent<veldrift::ControlPlayer>());
    }
}

// Swaps the shared material of the child pieces that wear comMat for the chosen skin's material.
// When a name or material is missing, it returns before changing anything, so the body is never
// left half dressed.
void AnimController::dressSkin() {
    // The number comes from a stored setting, so it is range-checked before it indexes the array:
    // 3 is the last valid skin, and 4 or -1 leaves the body as authored.
    if (skin < 0 || skin >= kSkinCount || comMat.name.empty()) return;
    // The order here fixes what the stored number means: 0 is m_MainTexture, 1 m_Pantera, 2
    // matDemon and 3 matCayman.
    const dusk::MaterialName* skins[kSkinCount] = {&m_MainTexture, &m_Pantera, &matDemon, &matCayman};
    dusk::MaterialLibrary* library = runtime().service<dusk::MaterialLibrary>();
    if (library == nullptr || skins[skin]->name.empty()) return;
    dusk::Material* common = library->find(comMat.name);
    dusk::Material* worn = library->find(skins[skin]->name);
    if (common == nullptr || worn == nullptr) return;
    std::vector<dusk::MeshRenderer*> pieces;
    object().getComponentsInChildren<dusk::MeshRenderer>(pieces, true);
    for (dusk::MeshRenderer* piece : pieces) {
        // Compared by pointer, so pieces with a material of their own, such as one that must not
        // change with the skin, are skipped.
        if (piece->sharedMaterial() == common) piece->setSharedMaterial(worn);
    }
}

// Clears only names listed in acciones. A trigger missing from that list stays pending when
// another is raised, so new stance triggers belong in it.
void AnimController::ResetAllTriggersExcept(const std::string& trigger) {
    if (!animator) return;
    for (const std::string& name : acciones) {
        if (name != trigger) animator->ResetTrigger(name);
    }
}

void AnimController::trigger(const std::string& name) {
    if (!animator) return;
    // The new trigger survives the clearing that follows because it is passed as the exception.
    animator->SetTrigger(name);
    ResetAllTriggersExcept(name);
}

// When the controller, its agent or its stats are missing, the agent keeps the speed it had.
void AnimController::setAgentSpeed(bool running) {
    if (!miStCtrl || !miStCtrl->agent || miStCtrl->enemyStats == nullptr) return;
    miStCtrl->agent->setSpeed(running ? miStCtrl->enemyStats->runSpeed : miStCtrl->enemyStats->walkSpeed);
}

// Puts playback back to normal speed but leaves the agent alone; stopping the movement is up to
// the caller.
void AnimController::Parado() {
    if (!useAnimas) return;
    if (animator) animator->speed = 1.0f;
    trigger("enPose");
}

void AnimController::Andar() {
    if (!useAnimas) return;
    setAgentSpeed(false);
    trigger("andando");
}

// The two easy levels never run: the chase is a fast walk.
void AnimController::Correr() {
    // With dificil 1 the agent gets walkSpeed and the trigger is "andando"; with 2 it gets
    // runSpeed and "Correr". No controller counts as an easy level.
    const bool running = miStCtrl && miStCtrl->dificil >= 2;
    setAgentSpeed(running);
    trigger(running ? "Correr" : "andando");
}

void AnimController::SetCrouched(bool issit) {
    if (animator) animator->SetBool("Crouched", issit);
}

// The jumps clear the other stance triggers: one left over from the same
// frame (the patrol's stop at the link) would cut the jump before its
// take-off event and leave the creature waiting on the link for good.
void AnimController::SuboaTecho() {
    if (!animator) return;
    // On the ceiling Suelo is false and Crouched true; CambioSuelo() sets the opposite pair.
    animator->SetBool("Suelo", false);
    animator->SetBool("Crouched", true);
    trigger("SaltoSuelo");
}

void AnimController::CambioSuelo() {
    if (!animator) return;
    animator->SetBool("Crouched", false);
    animator->SetBool("Suelo", true);
    trigger("SaltoTecho");
}

// The attack: low when the player crouches on the floor's level, high otherwise.
void AnimController::JumpSCare() {
    // While the creature is inverted the flag is not written and keeps its last value.
    if (animator && miStCtrl && !miStCtrl->invertido) {
        animator->SetBool("PlayerCrouched", dizCtrlPlay && dizCtrlPlay->isSit());
    }
    // The sound does not depend on the animator, so it plays even when there is nothing to
    // animate.
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->playAt(jumpScare, transform().position());
    trigger("atacar");
}

void AnimController::NewTrigger(const std::string& newTrigg) {
    if (useAnimas) trigger(newTrigg);
}

void AnimController::AnimaPasos() {
    // At the creature, not at the sound manager, so the steps give it away.
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->playAt(patrol, transform().position());
}

// The jump clip's take-off: the controller's link traversal starts now.
void AnimController::FromAnimaJump() {
    if (miStCtrl) miStCtrl->Viajando();
}

void AnimController::LenguaSound() {
    // Played without a position, unlike the footsteps and the attack sound.
    if (dusk::AudioManager* audio = runtime().service<dusk::AudioManager>()) audio->play(lengua);
}

// The attack's blow: the camera falls loose.
void AnimController::SueltaCam() {
    if (mJump) mJump->QuitaRigid();
}

void AnimController::MeteNegro() { runtime().link<GameGestorLink>().FadeNegro(); }

// The attack has landed: the jump scare's closing sequence.
void AnimController::Aterriza() {
    // With useAnimas off this event does nothing, so FinJump() is not reached from here.
    if (!useAnimas) return;
    dusk::Log::message("Fin JSC");
    if (mJump) mJump->FinJump();
}
