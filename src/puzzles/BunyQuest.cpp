/*
 * Carries out the creature's death in a single pass. Muerto sets the dead flag, halts the
 * wandering through RenoMovement, switches off the collider, mesh, agent and animator, then
 * activates the body and the reward and reports the puzzle as solved. Each component and object is
 * tested before use, so one left unassigned in the scene only skips its own step.
 */
#include "puzzles/BunyQuest.h"

#include "game/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "puzzles/RenoMovement.h"

void BunyQuest::describe(dusk::TypeBuilder<BunyQuest>& t) {
    t.field("mMesh", &BunyQuest::mMesh)
        .field("agent", &BunyQuest::agent)
        .field("mAnima", &BunyQuest::mAnima)
        .field("patito", &BunyQuest::patito)
        .field("deadbuny", &BunyQuest::deadbuny)
        .operation("Muerto", &BunyQuest::Muerto);
}

void BunyQuest::Muerto() {
    dusk::Log::message("estamos muertos conejos");
    dead_ = true;
    // This also cancels the repeating arrival check, which would otherwise go on ticking after the
    // death.
    if (auto* movement = getComponent<RenoMovement>()) movement->MuertoEstoy();
    if (auto* sphere = getComponent<dusk::SphereCollider>()) sphere->setEnabled(false);
    if (auto* mesh = mMesh.get()) mesh->setEnabled(false);
    if (auto* nav = agent.get()) nav->setEnabled(false);
    if (auto* animator = mAnima.get()) animator->setEnabled(false);
    if (auto* body = deadbuny.get()) body->setActive(true);
    if (auto* reward = patito.get()) reward->setActive(true);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido("PuzzOk");
    dusk::events::puzzleSolved(runtime().journal(), object().name());
}
