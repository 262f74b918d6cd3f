/*
 * Runs the camera's scripted moves, with elapsedTime as the glide's clock. Cocina1, Cocina2 and
 * Sotano each call GestorIALink, then go through jump(), which locks looking, moves the player and
 * starts TeleportAnim. That routine brings the camera to the clip's start and plays the clip;
 * EndAnima then stops it and gives control back. The wake-up has its own pair, AnimSotano and
 * FinSotano. Both end methods are published as operations and are not called by the other methods
 * here, so the call must come from outside.
 */
#include "interaction/AnimaSalto.h"

#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "core/GestorIALink.h"
#include "core/VeliPlayer.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/base/MathUtil.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

using veldrift::CamController;
using veldrift::InteractionManagerScript;

void AnimaSalto::describe(dusk::TypeBuilder<AnimaSalto>& t) {
    t.field("mcocina", &AnimaSalto::mcocina)
        .field("despierta", &AnimaSalto::despierta)
        .field("posIniCocina", &AnimaSalto::posIniCocina)
        .field("posEndCocina", &AnimaSalto::posEndCocina)
        .field("posIniCocina2", &AnimaSalto::posIniCocina2)
        .field("posEndCocina2", &AnimaSalto::posEndCocina2)
        .field("pIniSotano", &AnimaSalto::pIniSotano)
        .field("pEndSotano", &AnimaSalto::pEndSotano)
        .field("waitTime", &AnimaSalto::waitTime)
        .operation("Cocina1", &AnimaSalto::Cocina1)
        .operation("Cocina2", &AnimaSalto::Cocina2)
        .operation("Sotano", &AnimaSalto::Sotano)
        .operation("EndAnima", &AnimaSalto::EndAnima)
        .operation("AnimSotano", &AnimaSalto::AnimSotano)
        .operation("FinSotano", &AnimaSalto::FinSotano)
        .operation("TerminaTodo", &AnimaSalto::TerminaTodo);
}

void AnimaSalto::start() {
    mCam = getComponent<CamController>();
    mAnim = getComponent<dusk::AnimationPlayer>();
}

void AnimaSalto::Cocina1() {
    // The link gets the landing point itself, so this call is skipped when the scene has none.
    if (posEndCocina) runtime().link<GestorIALink>().Vetecocina(*posEndCocina);
    if (auto* player = veldrift::VeliPlayer::Instance()) player->enCocina = true;
    jump(posEndCocina, posIniCocina, "mcocina", "vtnCocina");
}

// The counterpart of Cocina1 with its own points and clip: enCocina is cleared, while the journal
// gets the same window name.
void AnimaSalto::Cocina2() {
    if (posEndCocina2) runtime().link<GestorIALink>().Vetecocina(*posEndCocina2);
    if (auto* player = veldrift::VeliPlayer::Instance()) player->enCocina = false;
    jump(posEndCocina2, posIniCocina2, "mcocina2", "vtnCocina");
}

void AnimaSalto::Sotano() {
    runtime().link<GestorIALink>().PierdePlayer();
    jump(pEndSotano, pIniSotano, "msotano", "vtnSotano");
}

void AnimaSalto::jump(const dusk::Ref<dusk::Transform>& landing, const dusk::Ref<dusk::Transform>& cameraStart,
                      const char* clip, const char* window) {
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->BeginCutscene(false);
    setCanLook(false);
    // Without a player or a landing only the move is skipped; the camera still sets off.
    if (auto* player = veldrift::VeliPlayer::Instance(); player != nullptr && landing) {
        player->transform().setPosition(landing->position());
    }
    dusk::events::windowEscape(runtime().journal(), window);
    startRoutine("TeleportAnim", TeleportAnim(cameraStart, clip));
}

// Each frame blends from where the camera already is, so it slows as it
// nears the start of the clip.
dusk::Routine AnimaSalto::TeleportAnim(dusk::Ref<dusk::Transform> gotoPosition, std::string manim) {
    // The routine outlives jump(), so it takes the target and the clip name by value and holds its
    // own copies across the waits.
    co_await dusk::WaitSeconds{kGlideDelay};
    if (!gotoPosition) co_return;
    dusk::Transform& camera = transform();
    // A waitTime of zero or less skips the loop, so the division below never sees zero.
    while (elapsedTime < waitTime) {
        const float f = elapsedTime / waitTime;
        // With waitTime 1 and frames of 0.1 s, f runs 0, 0.1, 0.2: the first pass moves nothing,
        // the second leaves 0.9 of the way, the third 0.9 * 0.8 = 0.72.
        camera.setPosition(camera.position() + (gotoPosition->position() - camera.position()) * f);
        camera.setRotation(dusk::math::lerpUnclamped(camera.rotation(), gotoPosition->rotation(), f));
        elapsedTime += runtime().time().deltaTime();
        co_await dusk::WaitFrame{};
    }
    // f stays below 1 in the loop, so a gap can remain; this closes it for the position before the
    // clip plays.
    camera.setPosition(gotoPosition->position());
    co_await dusk::WaitFrame{};
    // The clock is a member and outlives the routine: left at its end value, the next jump would
    // skip its glide.
    elapsedTime = 0.0f;
    if (mAnim) mAnim->Play(manim);
}

// The clip is stopped so its last pose no longer holds the camera.
void AnimaSalto::EndAnima() {
    if (mAnim) mAnim->Stop();
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    // Comes after the clip has stopped and before looking is allowed, so the controller takes up
    // the pose the camera was left in.
    if (mCam) mCam->UpdateCameraToCurrentRotation();
    setCanLook(true);
    runtime().link<GestorIALink>().ReanudaPlayer();
}

void AnimaSalto::AnimSotano() {
    setCanLook(false);
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->BeginCutscene(false);
    if (mAnim) mAnim->Play("Despertar");
}

void AnimaSalto::FinSotano() {
    if (mAnim) mAnim->Stop();
    // Unlike EndAnima, the wake-up also enables the live camera controller and calls AfterInicio
    // before the cutscene ends.
    if (CamController* cam = CamController::Instance()) cam->setEnabled(true);
    runtime().link<GameGestorLink>().AfterInicio();
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->EndCutscene(false);
    if (mCam) mCam->UpdateCameraToCurrentRotation();
    setCanLook(true);
}

void AnimaSalto::TerminaTodo() {
    stopAllRoutines();
    // A glide stopped midway never reaches its own reset, so the clock is cleared here for the
    // next jump.
    elapsedTime = 0.0f;
    if (mAnim) mAnim->Stop();
}

void AnimaSalto::setCanLook(bool on) {
    if (mCam) mCam->canLook = on;
}
