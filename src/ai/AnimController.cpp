#include "ai/AnimController.h"

#include "ai/EnemyStats.h"
#include "ai/StateController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

void AnimController::describe(dusk::TypeBuilder<AnimController>& t) {
    t.field("miStCtrl", &AnimController::miStCtrl)
        .field("acciones", &AnimController::acciones)
        .field("useAnimas", &AnimController::useAnimas)
        .field("patrol", &AnimController::patrol)
        .operation("Parado", &AnimController::Parado)
        .operation("Andar", &AnimController::Andar)
        .operation("Correr", &AnimController::Correr)
        .operation("SetCrouched", &AnimController::SetCrouched)
        .operation("SuboaTecho", &AnimController::SuboaTecho)
        .operation("CambioSuelo", &AnimController::CambioSuelo)
        .operation("NewTrigger", &AnimController::NewTrigger)
        .operation("ResetAllTriggersExcept", &AnimController::ResetAllTriggersExcept)
        .operation("AnimaPasos", &AnimController::AnimaPasos)
        .operation("FromAnimaJump", &AnimController::FromAnimaJump);
}

void AnimController::awake() {
    if (!miStCtrl) miStCtrl = dusk::Ref<StateController>(getComponent<StateController>());
    animator = dusk::Ref<dusk::Animator>(object().getComponentInChildren<dusk::Animator>(true));
    runtime().time().setTimeScale(1.0f);
    if (!animator) {
        dusk::Log::warning("AnimController:: no Animator on '" + transform().path() + "'; the creature is not animated");
        return;
    }
    if (!useAnimas) animator->setEnabled(false);
    animator->SetBool("Suelo", true);
}

void AnimController::ResetAllTriggersExcept(const std::string& trigger) {
    if (!animator) return;
    for (const std::string& name : acciones) {
        if (name != trigger) animator->ResetTrigger(name);
    }
}

void AnimController::trigger(const std::string& name) {
    if (!animator) return;
    animator->SetTrigger(name);
    ResetAllTriggersExcept(name);
}

void AnimController::setAgentSpeed(bool running) {
    if (!miStCtrl || !miStCtrl->agent || miStCtrl->enemyStats == nullptr) return;
    miStCtrl->agent->setSpeed(running ? miStCtrl->enemyStats->runSpeed : miStCtrl->enemyStats->walkSpeed);
}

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
