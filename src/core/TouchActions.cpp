/*
 * Links the HUD's buttons to the interaction manager, the game manager and the shotgun, and keeps
 * the shell count together with the buttons that depend on it. Disparo spends a shell, sets the
 * buttons and casts the shot; hitWith passes a hit on by layer and tag. Reload only asks for a
 * reward, and ReloadVideo does the refill. tengoArma, tengoBalas and isShooting are the state
 * these steps share, and MOnEnable looks up the shotgun they signal.
 */
#include "core/TouchActions.h"

#include <algorithm>

#include "ai/StateController.h"
#include "core/ShotTarget.h"
#include "core/CamController.h"
#include "core/GestorArma.h"
#include "core/GestorVentanaLink.h"
#include "core/InputManager.h"
#include "game/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Log.h"
#include "platform/input/EngineInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/InstanceADS.h"

using veldrift::InteractionManagerScript;

void TouchActions::describe(dusk::TypeBuilder<TouchActions>& t) {
    t.field("btnTirar", &TouchActions::btnTirar)
        .field("btnActiva", &TouchActions::btnActiva)
        .field("btnCrouch", &TouchActions::btnCrouch)
        .field("btnVideo", &TouchActions::btnVideo)
        .field("btnFlash", &TouchActions::btnFlash)
        .field("numBalas", &TouchActions::numBalas)
        .field("iconReload", &TouchActions::iconReload)
        .field("iconNoReload", &TouchActions::iconNoReload)
        .field("iconSiReload", &TouchActions::iconSiReload)
        .field("tengoBalas", &TouchActions::tengoBalas)
        .field("tengoArma", &TouchActions::tengoArma)
        .field("btnShoot", &TouchActions::btnShoot)
        .field("btnReload", &TouchActions::btnReload)
        .field("ignoreMe", &TouchActions::ignoreMe)
        .field("balas", &TouchActions::balas)
        .field("balasMision", &TouchActions::balasMision)
        .field("btnLevantate", &TouchActions::btnLevantate)
        .operation("DoGetAction", &TouchActions::DoGetAction)
        .operation("DejarObjeto", &TouchActions::DejarObjeto)
        .operation("DoOpenMenu", &TouchActions::DoOpenMenu)
        .operation("DoOpenNotas", &TouchActions::DoOpenNotas)
        .operation("Levantate", &TouchActions::Levantate)
        .operation("ActivaVideos", &TouchActions::ActivaVideos)
        .operation("Sentados", &TouchActions::Sentados)
        .operation("Shoot", &TouchActions::Shoot)
        .operation("Disparo", &TouchActions::Disparo)
        .operation("Reload", &TouchActions::Reload)
        .operation("ReloadVideo", &TouchActions::ReloadVideo)
        .operation("ReloadSin", &TouchActions::ReloadSin)
        .operation("TengoBalas", &TouchActions::TengoBalas)
        .operation("VioVideo", &TouchActions::VioVideo)
        .operation("TengoEscopeta", &TouchActions::TengoEscopeta)
        .operation("DropArma", &TouchActions::DropArma)
        .operation("MOnEnable", &TouchActions::MOnEnable);
}

namespace {

// Reads the object's own active flag; a missing button counts as hidden, so its key does nothing
// in update.
bool shown(const dusk::Ref<dusk::SceneObject>& button) { return button && button->activeSelf(); }

void show(const dusk::Ref<dusk::SceneObject>& button, bool on) {
    if (button) button->setActive(on);
}

} // namespace

// The keyboard and the pad reach the shoot and reload buttons while they show.
void TouchActions::update() {
    if (!tengoArma) return;
    veldrift::InputManager* input = veldrift::InputManager::Instance();
    if (input != nullptr && shown(btnShoot) && input->GetButtonDown(veldrift::InputManager::INPUT_SHOOT)) Shoot();
    // R is read directly, as InputManager has no action for reloading.
    if (shown(btnReload) && runtime().input().getKeyDown(dusk::KeyCode::R)) Reload();
}

void TouchActions::DoGetAction() {
    if (InteractionManagerScript* im = InteractionManagerScript::Instance()) im->GetHeldObject();
}

void TouchActions::DejarObjeto() {
    if (InteractionManagerScript* im = InteractionManagerScript::Instance()) im->Depositar();
}

void TouchActions::DoOpenMenu() {
    if (InteractionManagerScript* im = InteractionManagerScript::Instance()) im->openMenu();
}

void TouchActions::Levantate() {
    if (InteractionManagerScript* im = InteractionManagerScript::Instance()) im->Levantate();
}

void TouchActions::ActivaVideos() {
    if (GameGestor* gestor = GameGestor::Instance()) gestor->ActivaVntVideo();
}

// True brings the three action buttons back and hides btnLevantate; false leaves btnLevantate in
// their place.
void TouchActions::Sentados(bool estado) {
    show(btnTirar, estado);
    show(btnActiva, estado);
    show(btnCrouch, estado);
    show(btnLevantate, !estado);
}

void TouchActions::Disparo() {
    // ReloadVideo and TengoBalas clear isShooting; while it is set, a call returns here whatever
    // the count.
    if (isShooting || balas == 0) return;
    // The shell is spent before the ray is cast, so a miss costs one as well.
    --balas;
    showCount();
    if (miArma != nullptr) miArma->Shooting();
    isShooting = true;
    dusk::Log::message("tengo balas " + std::to_string(balas));
    // Going from 1 shell to 0 swaps the shoot button for the reload one; going from 2 to 1 keeps
    // the shoot button.
    if (balas <= 0) {
        if (numBalas) numBalas->setText("0");
        if (iconReload) iconReload->picture = iconSiReload;
        tengoBalas = false;
        showShootButtons(false);
    } else {
        showShootButtons(true);
        if (iconReload) iconReload->picture = iconNoReload;
    }
    shake();

    const veldrift::CamController* cam = veldrift::CamController::Instance();
    const dusk::Camera* camera = cam != nullptr ? cam->mCamera.get() : nullptr;
    const dusk::Physics* physics = runtime().service<dusk::Physics>();
    // Stays empty without a camera or physics, and the shot then ends as a miss although the shell
    // is gone.
    std::optional<dusk::RaycastHit> hit;
    if (camera != nullptr && physics != nullptr) {
        const dusk::Ray ray = camera->viewportPointToRay({0.5f, 0.5f});
        // The ray leaves through the middle of the view. ignoreMe holds the layers to pass
        // through, so its complement is the mask of what can be hit.
        hit = physics->rayCast(ray.origin, ray.direction, kShotRange, ~static_cast<std::uint32_t>(ignoreMe));
    }
    if (!hit || hit->object == nullptr) {
        dusk::events::shot(runtime().journal(), "");
        return;
    }
    hitWith(*hit);
}

void TouchActions::hitWith(const dusk::RaycastHit& hit) {
    dusk::SceneObject& target = *hit.object;
    dusk::Log::message("tocado en " + target.name());
    dusk::events::shot(runtime().journal(), target.name());
    // The collider may sit on a child, so the creature's StateController is looked up on the root
    // of the hierarchy; a root without one leaves creature null.
    dusk::Transform* root = target.transform().root();
    StateController* creature = root != nullptr ? root->object().getComponent<StateController>() : nullptr;
    // A collider both on the enemy layer and tagged "Ghoul" reaches the
    // creature twice; it counts the first shot only.
    if (target.layer() == kEnemyLayer && creature != nullptr) creature->Disparado();
    if (target.tag() == "Ghoul" && creature != nullptr) creature->Disparado();
    // ShotTarget is looked up on the hit object itself, not on its root, so it must share an
    // object with the tag.
    if (target.tag() == "Buny") {
        if (ShotTarget* buny = target.getComponent<ShotTarget>()) buny->Muerto();
    }
    if (target.tag() == "vtnCocina") runtime().link<GestorVentanaLink>().DisparoCocina();
    if (target.tag() == "vtnSotano") runtime().link<GestorVentanaLink>().DispSotano();
}

void TouchActions::shake() {
    const veldrift::CamController* cam = veldrift::CamController::Instance();
    dusk::CameraShake* shaker = cam != nullptr ? cam->Shake.get() : nullptr;
    if (shaker == nullptr) return;
    shaker->amplitude = kShakeAmount;
    shaker->shakeFor(kShakeSeconds);
}

// Only requests the reward; nothing in this method changes the count or the buttons.
void TouchActions::Reload() {
    dusk::Log::message("recargando");
    if (InstanceADS* rewards = InstanceADS::Instance()) rewards->PideVideoRew(kReloadReward);
}

void TouchActions::ReloadVideo() {
    dusk::Log::message("tengo balas por video");
    // Adds one shell only when empty: 0 becomes 1, while 2 stays 2.
    if (balas <= 0) ++balas;
    showCount();
    tengoBalas = true;
    // Runs after tengoBalas is set, because VioVideo picks the button from that flag.
    VioVideo();
    isShooting = false;
    if (miArma != nullptr) miArma->Reloading();
}

void TouchActions::ReloadSin() {
    if (iconReload) iconReload->picture = iconNoReload;
    balas = balasMision;
    showCount();
}

void TouchActions::TengoBalas() {
    ++balas;
    showCount();
    tengoBalas = true;
    isShooting = false;
    // Shells can be picked up before the weapon: the count and the flag are kept, and the buttons
    // wait until TengoEscopeta calls VioVideo.
    if (tengoArma) {
        VioVideo();
        dusk::Log::message("tengo reload");
        if (miArma != nullptr) miArma->Reloading();
    }
    dusk::Log::message("tengo balas");
}

void TouchActions::VioVideo() {
    dusk::Log::message(std::string("tenbgo nalas") + (tengoBalas ? "True" : "False") + "tego arma" +
                       (tengoArma ? "True" : "False"));
    if (!tengoArma) return;
    showShootButtons(tengoBalas);
}

void TouchActions::TengoEscopeta(bool activado) {
    // Set before VioVideo, which tests it. With false that call changes no button; DropArma is
    // what hides them.
    tengoArma = activado;
    VioVideo();
}

void TouchActions::DropArma() {
    tengoArma = false;
    // Hides both, unlike showShootButtons, which shows one of the pair. balas and tengoBalas are
    // kept, so taking the weapon again brings back the button that fits them.
    show(btnShoot, false);
    show(btnReload, false);
}

void TouchActions::MOnEnable() {
    // The shotgun component is looked up on the game manager's object. Without a manager miArma
    // keeps its value, and the methods that use it test it for null.
    if (GameGestor* gestor = GameGestor::Instance()) miArma = gestor->getComponent<GestorArma>();
    mCamara = veldrift::CamController::Instance();
}

void TouchActions::showCount() {
    // A count below zero is shown as 0.
    if (numBalas) numBalas->setText(std::to_string(std::max(balas, 0)));
}

void TouchActions::showShootButtons(bool shoot) {
    show(btnShoot, shoot);
    show(btnReload, !shoot);
}
